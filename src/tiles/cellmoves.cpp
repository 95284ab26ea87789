// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/cellmoves.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "tiles/turntiles.h"

#include <utility>

// Tests the state string, not the picture. For example, if slots 0 and 1 hold tiles and slot 2
// does not, the result is 2. With every slot full the result is empty.
std::optional<int> firstFreeSlot(const Murmex& m)
{
    for (int i = 0; i < int(m.bb.size()); ++i)
        if (!state::holdsTile(m.bb[i].state))
            return i;
    return std::nullopt;
}

// The tile's picture comes from the tile number in the square's state, so it must be read before
// the square is emptied. The rack gets its state before unletterBlank, which checks that moved
// state.
void squareToRack(Murmex& m, int q, int slot)
{
    Cell& square = m.a[q];
    Cell& rack = m.bb[slot];
    rack.picture = Picture::tile(state::tileNumber(square.state));
    rack.state = state::offBoard(square.state);
    unletterBlank(rack);
    square.picture = Picture();
    square.state = state::emptied(square.state);
}

void unletterBlank(Cell& slot)
{
    if (!state::isBlank(slot.state))
        return;
    // A blank without a letter carries '_' as its letter.
    slot.state = state::withLetter(slot.state, u'_');
    slot.picture = Picture::tile(state::tileNumber(slot.state));
}

// noteDrawn reads the tile number from the bag state, so it has to run before the swap moves that
// state away.
void bagToRack(Murmex& m, int c, int slot)
{
    Cell& bag = m.s[c];
    Cell& rack = m.bb[slot];
    if (bag.showsPicture())
        turntiles::noteDrawn(m, state::tileNumber(bag.state));
    // With the states swapped, the bag cell gets whatever the slot held before, for example an
    // empty state when the slot was free.
    std::swap(bag.state, rack.state);
    rack.picture = bag.picture;
    bag.picture = Picture();
}

// A cell's state is reset only when the cell shows no picture, so cells that show a tile keep
// their state.
void säckchen(Murmex& m)
{
    for (int n = 1; n <= tiles::kTileCount; ++n)
        if (!m.s[n].showsPicture())
            m.s[n].state = state::kEmptyCell.toString();
    for (int q = 1; q <= board::kSquareCount; ++q) {
        Cell& square = m.a[q];
        if (!square.showsPicture())
            square.state = state::emptySquare(q, square.state);
    }
    for (Cell& slot : m.bb)
        if (!slot.showsPicture())
            slot.state = state::kEmptyCell.toString();
}
