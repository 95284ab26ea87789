// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/seats.h"

#include "model/murmex.h"
#include "tiles/tileletters.h"

// Walks back from the newest entry. The first turn with a known rack decides, so situations, rack
// points, adjustments and turns laid from the bag are passed over.
int playerAtBoard(const GameRecord& record)
{
    const QList<Entry>& entries = record.entries();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const auto* turn = std::get_if<Turn>(&entries.at(i));
        if (turn && turn->rack)
            return *record.playerOf(i);
    }
    return 0;
}

// Only the newest turn counts, and entries of other kinds after it are skipped. That turn must be
// a placement and the bag must be empty. When its rack is known, the rack at the board must be
// empty as well.
std::optional<int> playerWhoWentOut(const Murmex& m)
{
    const QList<Entry>& entries = m.record.entries();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const auto* turn = std::get_if<Turn>(&entries.at(i));
        if (!turn)
            continue;
        // The window asks after every action: the letters are read only after a placement.
        if (!std::holds_alternative<Placement>(turn->move) || !bagLetters(m).isEmpty()
            || (turn->rack && !rackLetters(m).isEmpty()))
            return std::nullopt;
        return m.record.playerOf(i);
    }
    return std::nullopt;
}
