// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/endofgame.h"

namespace endofgame {

namespace {

// The index of the last turn; nothing before the first.
std::optional<qsizetype> lastTurn(const GameRecord& record)
{
    // Scans from the end. With no entries the start index is -1 and the loop does not run.
    for (qsizetype i = record.entries().size() - 1; i >= 0; --i) {
        if (std::holds_alternative<Turn>(record.entries().at(i)))
            return i;
    }
    return std::nullopt;
}

std::optional<int> playerWhoWentOut(const GameRecord& record, const QStringList& racks)
{
    const std::optional<qsizetype> last = lastTurn(record);
    // Only a placement as the last turn can have emptied a rack; a pass or exchange there means no
    // one went out.
    if (!last
        || !std::holds_alternative<Placement>(std::get<Turn>(record.entries().at(*last)).move))
        return std::nullopt;
    const std::optional<int> player = record.playerOf(*last);
    // The player also needs a rack string, and that string must be empty.
    if (!player || *player >= racks.size() || !racks.at(*player).isEmpty())
        return std::nullopt;
    return player;
}

} // namespace

bool hasEnded(const GameRecord& record, bool bagEmpty, bool rackEmptyAfterMove)
{
    // With kScorelessTurnsToEnd at 6, the sixth scoreless turn in a row ends the game whatever the
    // bag holds.
    if (record.scorelessTurnsInARow() >= kScorelessTurnsToEnd)
        return true;
    const std::optional<qsizetype> last = lastTurn(record);
    return bagEmpty && rackEmptyAfterMove && last
        && std::holds_alternative<Placement>(std::get<Turn>(record.entries().at(*last)).move);
}

QList<RackPoints> rackPoints(const GameRecord& record, const QStringList& racks)
{
    QList<RackPoints> entries;
    QString othersLetters;
    int othersValue = 0;
    // Players beyond the end of racks are treated as holding nothing.
    for (int player = 0; player < record.players().count() && player < racks.size(); ++player) {
        const QString& rack = racks.at(player);
        if (rack.isEmpty())
            continue;
        const int value = valueOfLetters(rack);
        // Each holder loses the value of his letters; the letters and values are also summed for
        // the player who went out.
        entries.append({player, rack, -value});
        othersLetters += rack;
        othersValue += value;
    }
    const std::optional<int> out = playerWhoWentOut(record, racks);
    // Example: with racks "", "AE" and "Q" and player 0 out, player 1 gets -value(AE), player 2
    // gets -value(Q), and player 0 gets both values with the letters "AEQ". With no one out, only
    // the losses are entered.
    if (out && !othersLetters.isEmpty())
        entries.append({*out, othersLetters, othersValue});
    return entries;
}

} // namespace endofgame
