// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/cellevents.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "tiles/cellpointer.h"
#include "tiles/doubleclick.h"
#include "tiles/dragging.h"
#include "tiles/turncommands.h"

// Lists the board squares from 1, then the rack slots from 0, then the bag cells from 1, in that
// order.
std::vector<CellRef> allCells()
{
    std::vector<CellRef> cells;
    // The reserved size is the exact number of cells pushed below, so the vector never reallocates
    // while it is filled.
    cells.reserve(board::kSquareCount + tiles::kRackSlots + tiles::kTileCount);
    for (int q = 1; q <= board::kSquareCount; ++q)
        cells.push_back(CellRef::board(q));
    for (int slot = 0; slot < tiles::kRackSlots; ++slot)
        cells.push_back(CellRef::rack(slot));
    for (int n = 1; n <= tiles::kTileCount; ++n)
        cells.push_back(CellRef::bag(n));
    return cells;
}

// Sets focusArea through the area's handler. bb_DragDrop and s_DblClick read focusArea to tell
// whether a tile comes from the bag, so the focus has to come before the press and the drop.
void cellFocused(Murmex& m, CellRef cell)
{
    switch (cell.area) {
    case CellRef::Area::Board:
        return a_GotFocus(m);
    case CellRef::Area::Rack:
        return bb_GotFocus(m);
    case CellRef::Area::Bag:
        return s_GotFocus(m);
    }
}

// A board press takes the tile up at once, books it and rescores. A rack press clears
// dragSourceSquare. A bag press only reports whether the cell's state holds a tile number.
bool cellPressed(Murmex& m, CellRef cell)
{
    switch (cell.area) {
    case CellRef::Area::Board:
        return a_MouseDown(m, cell.index);
    case CellRef::Area::Rack:
        return bb_MouseDown(m, cell.index);
    case CellRef::Area::Bag:
        // The Bag case leaves the switch, so s_MouseDown answers for it after the switch.
        break;
    }
    return s_MouseDown(m, cell.index);
}

void cellClicked(Murmex& m, Platform& platform, CellRef cell, bool takenUp)
{
    if (cell.area != CellRef::Area::Board)
        return;
    // Released without moving: the tile taken up is put back where it was.
    if (takenUp)
        a_DragDrop(m, platform, cell.index, cell);
    // By this point a_DragDrop has booked the tile as laid again and cleared dragSourceSquare.
    // a_Click then does nothing unless the release menu item is checked.
    a_Click(m, platform, cell.index);
}

void cellDoubleClicked(Murmex& m, CellRef cell)
{
    switch (cell.area) {
    case CellRef::Area::Board:
        return a_DblClick(m, cell.index);
    case CellRef::Area::Rack:
        return bb_DblClick(m, cell.index);
    case CellRef::Area::Bag:
        return s_DblClick(m, cell.index);
    }
}

// The target's area picks the handler. The bag handler ignores the target index because a tile
// goes back to its own bag cell.
void cellDropped(Murmex& m, Platform& platform, CellRef target, CellRef source)
{
    switch (target.area) {
    case CellRef::Area::Board:
        return a_DragDrop(m, platform, target.index, source);
    case CellRef::Area::Rack:
        return bb_DragDrop(m, platform, target.index, source);
    case CellRef::Area::Bag:
        return s_DragDrop(m, platform, source);
    }
}

// This only acts when the source is the board square whose tile the press took up.
void cellDroppedOutside(Murmex& m, CellRef source)
{
    dragEndedOutside(m, source);
}

// Every handler also writes the cell's state string into Text2. Like cellPressed, the bag gets the
// call after the switch.
bool cellHovered(Murmex& m, CellRef cell)
{
    switch (cell.area) {
    case CellRef::Area::Board:
        return a_MouseMove(m, cell.index);
    case CellRef::Area::Rack:
        return bb_MouseMove(m, cell.index);
    case CellRef::Area::Bag:
        break;
    }
    return s_MouseMove(m, cell.index);
}
