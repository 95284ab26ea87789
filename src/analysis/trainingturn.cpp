// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/trainingturn.h"

#include "lists/bestfirst.h"
#include "model/position.h"
#include "scoring/resultline.h"
#include "suggest/movegenerator.h"

#include <algorithm>
#include <cmath>

namespace {

// trimmed drops the padding of the result line; no move reads "keiner".
QString described(const std::optional<Placement>& move)
{
    return move ? resultline::compose(*move).trimmed() : QStringLiteral("keiner");
}

} // namespace

int TrainingTurn::percent() const
{
    return percentOf(playerPoints(), top.points);
}

std::optional<TrainingTurn> trainingTurn(
    const Position& position, const QStringList& keptLines, const Lexicon& lexicon)
{
    const std::vector<FoundMove> moves = findMoves(position, lexicon);
    if (moves.empty())
        return std::nullopt;
    TrainingTurn turn;
    turn.top = bestPlacements(moves, 1).front();

    for (const QString& line : keptLines) {
        // Lines that do not read as a placement are skipped, and they are not listed in notMoves
        // either.
        const std::optional<Placement> kept = resultline::read(line);
        if (!kept)
            continue;
        const auto found = std::find_if(moves.begin(), moves.end(),
            [&kept](const FoundMove& move) { return move.places(*kept); });
        if (found == moves.end()) {
            turn.notMoves.append(resultline::wordAndSquares(*kept));
            continue;
        }
        // The search's placement carries the points the search gives, not those written in the
        // kept line.
        const Placement move = found->placement();
        // bestFirst decides between kept moves; the first one stays unless a later one comes
        // before it.
        if (!turn.player || bestFirst(move, *turn.player))
            turn.player = move;
    }
    return turn;
}

int percentOf(int points, int top)
{
    // 24 points of a 36-point top give lround(66.7) = 67; a top of 0 or less gives 100.
    return top <= 0 ? 100 : int(std::lround(100.0 * points / top));
}

QString trainingTurnText(const TrainingTurn& turn)
{
    QString text = u"Top: " + described(turn.top) + u" · " + playerMoveNote(turn);
    if (!turn.notMoves.isEmpty())
        text += u"\nKein gültiger Zug, zählt 0: " + turn.notMoves.join(QStringLiteral(", "));
    return text;
}

QString playerMoveNote(const TrainingTurn& turn)
{
    return QStringLiteral("Dein Zug: %1 (%2 %)").arg(described(turn.player)).arg(turn.percent());
}
