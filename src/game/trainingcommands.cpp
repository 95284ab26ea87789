// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/trainingcommands.h"

#include "analysis/trainingrack.h"
#include "analysis/trainingturn.h"
#include "game/newgame.h"
#include "lexicon/graphnotice.h"
#include "lexicon/lexicon.h"
#include "model/murmex.h"
#include "model/position.h"
#include "platform/platform.h"
#include "record/fixing.h"
#include "record/recordcommands.h"
#include "scoring/resultlists.h"
#include "tiles/cellmoves.h"
#include "tiles/cellref.h"
#include "tiles/dragging.h"
#include "tiles/laymove.h"
#include "tiles/tileletters.h"
#include "tiles/tilesinplay.h"
#include "tiles/turncommands.h"
#include "tiles/turntiles.h"

#include <algorithm>
#include <numeric>

namespace {

void tell(Platform& platform, const QString& text)
{
    platform.messages.inform(QStringLiteral("Training"), text, MessageBoxes::Icon::Information);
}

// Points of each Turn entry in the record, in record order; other entries are skipped, so the
// list's size is the number of turns fixed into the record.
QList<int> turnPoints(const GameRecord& record)
{
    QList<int> points;
    for (const Entry& entry : record.entries())
        if (const auto* turn = std::get_if<Turn>(&entry))
            points.append(pointsOf(*turn));
    return points;
}

// Indices, counted from 0, of the rack slots that show a movable tile.
QList<int> rackSlots(const Murmex& m)
{
    QList<int> slots;
    for (int i = 0; i < tiles::kRackSlots; ++i)
        if (showsMovableTile(m.bb[std::size_t(i)]))
            slots.append(i);
    return slots;
}

// Bag cells are numbered from 1 to kTileCount here, not from 0.
QList<int> bagCells(const Murmex& m)
{
    QList<int> cells;
    for (int n = 1; n <= tiles::kTileCount; ++n)
        if (showsMovableTile(m.s[std::size_t(n)]))
            cells.append(n);
    return cells;
}

// Character k of the result belongs to indices[k]; fillRack relies on this to turn drawn positions
// back into bag cells.
template <typename Cells> QString lettersOf(const Cells& cells, const QList<int>& indices)
{
    QString letters;
    for (const int i : indices)
        letters += rackLetter(cells[std::size_t(i)].state);
    return letters;
}

// Fills the rack from the bag so that it keeps the rule; false, and nothing drawn, when the
// tiles on it and the bag cannot.
bool fillRack(Murmex& m, Platform& platform, trainingrack::Rule rule)
{
    // Kept so that the positions draw returns, which index the bag's letter string, can be mapped
    // back to bag cell numbers.
    const QList<int> cells = bagCells(m);
    const std::optional<QList<int>> drawn = trainingrack::draw(
        lettersOf(m.bb, rackSlots(m)), lettersOf(m.s, cells), rule, platform.random);
    if (!drawn)
        return false;
    for (const int i : *drawn)
        bagToRack(m, cells.at(i), *firstFreeSlot(m));
    return true;
}

// The rack after the top: what the top left on it filled up from the bag. When that cannot
// keep the rule, the rack goes back into the bag and a fresh one is drawn, as duplicate play
// does. False, the rack left as it is, when not even that keeps it.
bool drawRack(Murmex& m, Platform& platform)
{
    // The rule depends on the number of the turn about to be played: after two resolved turns, the
    // rule for turn 3.
    const trainingrack::Rule rule = trainingrack::ruleFor(int(turnPoints(m.record).size()) + 1);
    platform.random.seedFromClock();
    if (!fillRack(m, platform, rule)) {
        // Before anything is moved, this checks whether all rack and bag letters together, drawn
        // into an empty rack, could keep the rule; if not, false is returned with the rack
        // unchanged.
        if (!trainingrack::canDraw({}, QString(rackLetters(m) + bagLetters(m)), rule))
            return false;
        // Each movable rack tile goes back into the bag, so the second fillRack draws a whole
        // rack.
        for (const int slot : rackSlots(m))
            s_DragDrop(m, platform, CellRef::rack(slot));
        // Its result is not needed: canDraw has just shown that an empty rack can be filled to the
        // rule.
        fillRack(m, platform, rule);
    }
    // The turn is played from the rack as drawn.
    turntiles::clear(m);
    // A new rack changes the game, so the closing save question asks again.
    m.boardSaved = false;
    return true;
}

// The summary, after why the training ended when the player did not end it.
void finish(Murmex& m, Platform& platform, const QString& why = {})
{
    // The summary is built before the reset, because trainingScore reads the player's points from
    // m.training.
    const QString summary = m.training->playerPoints.isEmpty()
        ? QStringLiteral("Training beendet, ohne aufgelösten Zug.")
        : u"Training beendet: " + trainingScore(m);
    m.training.reset();
    tell(platform, why.isEmpty() ? summary : why + u"\n\n" + summary);
}

} // namespace

bool trainingRunning(const Murmex& m)
{
    // The training belongs to the game it was started in; once gamesBegun moves on, it no longer
    // counts as running, although m.training still holds it.
    return m.training && m.training->game == m.gamesBegun;
}

void startTraining(Murmex& m, Platform& platform, const Lexicon& lexicon, qint64 now)
{
    // This is checked before neu_Click, so a refused training leaves the current game untouched.
    if (!lexicon.graphAvailable()) {
        tell(platform, noTrainingWithoutGraph(lexicon.graphPath()));
        return;
    }
    if (!neu_Click(m, platform))
        return;
    setPlayers(m, Players::named({QStringLiteral("Training")}));
    // Binds the training to the number of the game just begun.
    m.training = Training{m.gamesBegun, now, {}, {}};
    // When no rack can be drawn, the training ends at once with the reason, on the new empty game.
    if (!drawRack(m, platform))
        finish(
            m, platform, QStringLiteral("Im Säckchen liegt kein Bänkchen, das die Regel erfüllt."));
}

void stopTraining(Murmex& m, Platform& platform)
{
    if (trainingRunning(m))
        finish(m, platform);
}

void resolveTraining(Murmex& m, Platform& platform, const Lexicon& lexicon, qint64 now)
{
    if (!trainingRunning(m))
        return;
    Command1_Click(m);
    // Computed on the current position and the lines of the result list; empty when the rack
    // allows no word.
    const std::optional<TrainingTurn> turn
        = trainingTurn(positionOf(m), m.Ergebnisliste.lines(), lexicon);
    if (!turn) {
        finish(m, platform, QStringLiteral("Mit diesem Bänkchen lässt sich kein Wort legen."));
        return;
    }
    layMove(m, platform, turn->top);
    // The player's note is put into the fixing's Turn entries before fixTiles takes them into the
    // record.
    Fixing fixing = fixingOf(m);
    for (Entry& entry : fixing.entries)
        if (auto* played = std::get_if<Turn>(&entry))
            played->note = playerMoveNote(*turn);
    fixTiles(m, platform, fixing);
    listen_löschen(m);
    // turnBegan = now below restarts the clock for the next turn.
    m.training->playerPoints.append(turn->playerPoints());
    m.training->lastTurn = trainingTurnText(*turn);
    m.training->turnBegan = now;
    // The game's end is checked first, so no rack is drawn after it.
    if (gameOver(m))
        finish(m, platform, QStringLiteral("Das Spiel ist zu Ende."));
    else if (!drawRack(m, platform))
        finish(m, platform,
            QStringLiteral("Die Buchstaben im Säckchen ergeben kein Bänkchen mehr, das die "
                           "Regel erfüllt."));
}

qint64 trainingTimeLeft(const Murmex& m, qint64 now)
{
    if (!trainingRunning(m))
        return 0;
    // Seconds become milliseconds: with 180 s and 30,500 ms gone, 149,500 ms are left; past the
    // end, the result is 0.
    return std::max<qint64>(0, m.trainingSeconds * 1000LL - (now - m.training->turnBegan));
}

QString trainingClockText(qint64 left)
{
    // Rounds up to whole seconds: 149,500 ms gives 150 s, "2:30"; 1 ms gives "0:01"; only 0 gives
    // "0:00".
    const qint64 seconds = (left + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void trainingTick(Murmex& m, Platform& platform, const Lexicon& lexicon, qint64 now)
{
    // The turn is resolved with this tick's time, so the next turn's clock starts from it.
    if (trainingRunning(m) && trainingTimeLeft(m, now) == 0)
        resolveTraining(m, platform, lexicon, now);
}

QString trainingStatus(const Murmex& m)
{
    // Without a training object there are no points, and the status reads "Zug 1".
    const QList<int> resolved = m.training ? m.training->playerPoints : QList<int>();
    QString status = u"Zug " + QString::number(resolved.size() + 1);
    if (!resolved.isEmpty())
        status += u" · bisher " + trainingScore(m) + u"\nLetzter Zug – " + m.training->lastTurn;
    return status;
}

QString trainingScore(const Murmex& m)
{
    // The tops are the points of the record's turns; the player's points are those kept in the
    // training.
    const QList<int> tops = turnPoints(m.record);
    const int top = std::accumulate(tops.begin(), tops.end(), 0);
    const QList<int> own = m.training ? m.training->playerPoints : QList<int>();
    const int player = std::accumulate(own.begin(), own.end(), 0);
    return QStringLiteral("%1 von %2 Punkten (%3 %)")
        .arg(player)
        .arg(top)
        .arg(percentOf(player, top));
}
