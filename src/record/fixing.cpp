// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/fixing.h"

#include "model/murmex.h"
#include "model/statestring.h"
#include "record/recordboard.h"
#include "record/recordcommands.h"
#include "scoring/faulttext.h"
#include "scoring/rechnen.h"
#include "tiles/tilesinplay.h"
#include "tiles/turntiles.h"

#include <algorithm>
#include <utility>

namespace {

// A blank that was given no letter stands for nothing the record could name.
bool lettered(const Cell& square)
{
    return !state::isUnletteredBlank(square.state);
}

// Collects movable tiles in square order 1..kSquareCount. Unlettered blanks are left out, so they
// never reach an entry.
Situation laidTiles(const Murmex& m)
{
    Situation situation;
    for (int q = 1; q <= board::kSquareCount; ++q)
        if (showsMovableTile(m.a[q]) && lettered(m.a[q]))
            situation.tiles.append({q, state::letter(m.a[q].state)});
    return situation;
}

// Collects fixed, lettered tiles whose letter differs from what the replayed record has on that
// square; an empty square there counts as a difference.
Situation unrecordedTiles(const Murmex& m, const RecordBoard& recorded)
{
    Situation situation;
    for (int q = 1; q <= board::kSquareCount; ++q) {
        const Cell& square = m.a[q];
        if (square.showsPicture() && state::isFixed(square.state) && lettered(square)
            && recorded.at(q) != state::letter(square.state))
            situation.tiles.append({q, state::letter(square.state)});
    }
    return situation;
}

// True when any laid tile lies where the replayed record already has a letter.
bool onRecordedSquare(const Situation& laid, const RecordBoard& recorded)
{
    return std::any_of(laid.tiles.begin(), laid.tiles.end(),
        [&recorded](const FixedTile& tile) { return !recorded.at(tile.square).isNull(); });
}

// The entry of the tiles laid, and why tiles from the rack form no move.
std::pair<Entry, QString> laidEntry(const Murmex& m, const Situation& laid, bool overRecorded)
{
    // Past the game's end, or over recorded squares, the tiles can only be a situation, and no
    // reason is given.
    if (gameOver(m) || overRecorded)
        return {laid, {}};
    // Tiles come from the bag only while a game situation is laid.
    const bool fromRack = !m.spielsituationShown;
    const MoveScore score = scoreMove(m);
    // Fewer laid than movable tiles means some movable tiles are unlettered blanks. Without their
    // letters no move can be named, so the tiles become a situation.
    if (laid.tiles.size() < movableTilesOnBoard(m))
        return {laid, {}};
    // A move from the bag that does not score becomes a situation silently. From the rack, the
    // reason is returned so the player can be asked.
    if (score.fault != MoveScore::Fault::None)
        return {laid, fromRack ? whyNoMove(score.fault) : QString()};
    // A valid move becomes a turn, carrying the rack from before the move only when the tiles came
    // from it.
    return {
        Turn{score.placement(), fromRack ? std::optional(turntiles::rackBefore(m)) : std::nullopt},
        {}};
}

} // namespace

Fixing fixingOf(const Murmex& m)
{
    // The record is replayed onto an empty board so the shown board can be compared with it square
    // by square.
    RecordBoard recorded;
    for (const Entry& entry : m.record.entries())
        recorded.play(entry);
    Fixing fixing;
    // Unrecorded tiles go first, so the situation correcting the board precedes any entry for the
    // laid tiles.
    if (const Situation unknown = unrecordedTiles(m, recorded); !unknown.tiles.isEmpty())
        fixing.entries.append(unknown);
    const Situation laid = laidTiles(m);
    if (laid.tiles.isEmpty())
        return fixing;
    // A tile laid again on a recorded square makes the whole laying a situation, never a turn.
    auto [entry, noMove] = laidEntry(m, laid, onRecordedSquare(laid, recorded));
    fixing.entries.append(entry);
    fixing.noMove = noMove;
    return fixing;
}
