// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "model/tileset.h"

#include <QByteArray>
#include <QList>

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

// The lines of a game file without their LF, each ending in its CR.
inline QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last CR LF
    return lines;
}

inline QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    return bytes;
}

} // namespace gamefilelines
