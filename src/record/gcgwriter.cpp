// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgwriter.h"

#include "record/gcgnick.h"
#include "record/gcgposition.h"
#include "record/recordboard.h"

namespace gcg {

namespace {

// Zero and positive points get a '+' ("+0", "+12"); a negative number keeps its own minus ("-5").
QString signedPoints(int points)
{
    return points < 0 ? QString::number(points) : u'+' + QString::number(points);
}

// Each '_' in the move's letters becomes kRackBlank, the blank as a rack shows it; every other
// letter is kept.
QString rackLetters(const QString& moveLetters)
{
    QString letters = moveLetters;
    letters.replace(u'_', kRackBlank);
    return letters;
}

// Every letter whose square already held a tile on the board before the move becomes '.': "QUIZ"
// laid through a U already on the board gives "Q.IZ". The board passed in must be the one before
// this entry.
QString wordAsLaid(const Placement& placement, const RecordBoard& before)
{
    QString word = placement.word;
    for (int i = 0; i < placement.length(); ++i) {
        if (!before.at(placement.squareAt(i)).isNull())
            word[i] = u'.';
    }
    return word;
}

// A placement gives its position name and its word as laid, an exchange '-' and its letters, and
// any other move a lone '-'.
QString action(const Turn& turn, const RecordBoard& before)
{
    if (const auto* placement = std::get_if<Placement>(&turn.move)) {
        return positionName({placement->first, placement->down}) + u' '
            + wordAsLaid(*placement, before);
    }
    if (const auto* exchange = std::get_if<Exchange>(&turn.move))
        return u'-' + rackLetters(exchange->letters);
    return QStringLiteral("-");
}

QString action(const Adjustment& adjustment)
{
    switch (adjustment.kind) {
    case Adjustment::Kind::ChallengeBonus:
        return QStringLiteral("(challenge)");
    case Adjustment::Kind::TimePenalty:
        return QStringLiteral("(time)");
    // Withdrawn breaks out of the switch, so it is written "--", as is any kind the switch does
    // not name.
    case Adjustment::Kind::Withdrawn:
        break;
    }
    return QStringLiteral("--");
}

QString situationLine(const Situation& situation)
{
    QString line = QStringLiteral("#murmex-situation");
    for (const FixedTile& tile : situation.tiles)
        line += u' ' + board::squareName(tile.square) + u':' + tile.letter;
    return line;
}

QString turnLine(const QString& nick, const std::optional<QString>& rack, const QString& what,
    int points, int total)
{
    // An unknown rack is left out, not written empty: ">NICK: - +0 35" for a pass without a rack.
    return u'>' + nick + u": " + (rack ? *rack + u' ' : QString()) + what + u' '
        + signedPoints(points) + u' ' + QString::number(total);
}

} // namespace

QByteArray write(const GameRecord& record)
{
    const Players& players = record.players();
    const QStringList nicks = nicknames(players.names);
    QStringList lines{QStringLiteral("#character-encoding UTF-8")};
    for (int i = 0; i < players.count(); ++i)
        lines.append(
            u"#player" + QString::number(i + 1) + u' ' + nicks.at(i) + u' ' + players.names.at(i));
    // The beginner gets a line only when it is not player 1, so a game with the default beginner
    // has only standard headers.
    if (players.first != 0)
        lines.append(u"#murmex-begins " + nicks.at(players.first));

    // Totals and players are indexed like the entries; an entry without a player gets an empty
    // nick.
    const QList<int> totals = record.runningTotals();
    const QList<std::optional<int>> entryPlayers = record.entryPlayers();
    // Played only after an entry's line is written, so action() sees the board from before that
    // move; a withdrawal clears the last placement again for the moves after it.
    RecordBoard board;
    for (qsizetype i = 0; i < record.entries().size(); ++i) {
        const Entry& entry = record.entries().at(i);
        const int points = pointsOf(entry);
        const std::optional<int> player = entryPlayers.at(i);
        const QString nick = player ? nicks.at(*player) : QString();
        if (const auto* turn = std::get_if<Turn>(&entry)) {
            lines.append(turnLine(nick, turn->rack, action(*turn, board), points, totals.at(i)));
            // simplified() folds line breaks and runs of blanks, so a note always stays on its
            // single "#note" line.
            if (!turn->note.isEmpty())
                lines.append(u"#note " + turn->note.simplified());
        } else if (const auto* situation = std::get_if<Situation>(&entry)) {
            lines.append(situationLine(*situation));
        } else if (const auto* rackPoints = std::get_if<RackPoints>(&entry)) {
            // Rack points have no rack of their own: their letters are written in parentheses in
            // place of a move.
            lines.append(turnLine(
                nick, std::nullopt, u'(' + rackPoints->letters + u')', points, totals.at(i)));
        } else if (const auto* adjustment = std::get_if<Adjustment>(&entry)) {
            lines.append(
                turnLine(nick, adjustment->rack, action(*adjustment), points, totals.at(i)));
        }
        board.play(entry);
    }
    // Each line, the last one too, ends in '\n'.
    return (lines.join(u'\n') + u'\n').toUtf8();
}

WriteResult save(const QString& path, const GameRecord& record)
{
    return replaceFile(path, write(record));
}

} // namespace gcg
