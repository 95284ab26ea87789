// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Murmex;
class ListBox;

// The scan completes the words of a move: from a laid tile it walks along the row or column
// both ways and adds every fixed tile that hangs together with it.
enum class Axis { Row, Column };

// Movable tiles on the way are passed over: they are booked already. True when a fixed tile
// was added, which means the move touches the tiles already on the board.
bool addFixedNeighbours(const Murmex& m, int square, Axis axis, ListBox& target);
