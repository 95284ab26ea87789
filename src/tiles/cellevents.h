// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tiles/cellref.h"

#include <vector>

struct Murmex;
struct Platform;

// The mouse on any board square, rack slot or bag cell: one entry per event, passed on to
// the handler of the cell's area (a_…, bb_…, s_…). The window and the tests both come in
// here, so that a cell behaves the same whoever drives it.

// Every cell that takes part in dragging: squares 1..225, slots 0..7, bag cells 1..102.
std::vector<CellRef> allCells();

// The cell gets the focus before a press reaches it.
void cellFocused(Murmex& m, CellRef cell);
// True when the tile under the press may be dragged.
bool cellPressed(Murmex& m, CellRef cell);
// Released without moving; takenUp says whether the press allowed a drag. Only a square
// answers a click.
void cellClicked(Murmex& m, Platform& platform, CellRef cell, bool takenUp);
void cellDoubleClicked(Murmex& m, CellRef cell);
void cellDropped(Murmex& m, Platform& platform, CellRef target, CellRef source);
// A drag from the cell ended over nothing that takes tiles.
void cellDroppedOutside(Murmex& m, CellRef source);
// The mouse is over the cell; true when the pointer is to show a movable tile.
bool cellHovered(Murmex& m, CellRef cell);
