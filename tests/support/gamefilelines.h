// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "model/tileset.h"

// Where things stand in a game file, as indices of its lines from 0: the squares, the bag
// cells and the rack slots, the score, then the count of placed tiles and their lines, then
// the count of results and the results.
namespace gamefilelines {

inline constexpr int kFirstBagCell = board::kSquareCount;
inline constexpr int kFirstRackSlot = kFirstBagCell + tiles::kTileCount;
inline constexpr int kScore = kFirstRackSlot + tiles::kRackSlots;
inline constexpr int kPlacedCount = kScore + 1;

constexpr int square(int q)
{
    return q - 1;
}

constexpr int bagCell(int n)
{
    return kFirstBagCell + n - 1;
}

constexpr int rackSlot(int slot)
{
    return kFirstRackSlot + slot;
}

// The results' count follows the placed tiles.
constexpr int resultCount(int placed)
{
    return kPlacedCount + 1 + placed;
}

} // namespace gamefilelines
