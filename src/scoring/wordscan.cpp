// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/wordscan.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/placedline.h"
#include "model/statestring.h"

namespace {

// Walks from start, one step at a time, to limit inclusive and adds each fixed tile passed. An
// empty square ends the walk, and movable tiles are skipped without ending it. Returns true when
// at least one tile was added.
bool walk(const Murmex& m, int start, int step, int limit, ListBox& target)
{
    bool added = false;
    // The limit is checked before stepping, so the limit square itself is still visited. For
    // example, step -1 with limit 16 reaches square 16 and stops there.
    for (int p = start; step < 0 ? p > limit : p < limit;) {
        p += step;
        const QString& square = m.a[p].state;
        if (!state::holdsTile(square))
            break;
        if (!state::isFixed(square))
            continue;
        target.addItem(placed::laid(square));
        added = true;
    }
    return added;
}

} // namespace

bool addFixedNeighbours(const Murmex& m, int square, Axis axis, ListBox& target)
{
    const bool row = axis == Axis::Row;
    // Along a row the neighbour is the next square; down a column it is one row length further.
    const int step = row ? 1 : board::kRowLength;
    const bool before
        = walk(m, square, -step, row ? board::rowStart(square) : board::columnTop(square), target);
    const bool after
        = walk(m, square, step, row ? board::rowEnd(square) : board::columnBottom(square), target);
    // Both walks run before they are combined, so the tiles on both sides are always added.
    return before || after;
}
