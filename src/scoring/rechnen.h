// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scoring/movescore.h"

struct Murmex;

// Scores the move on the board from scratch: the tiles booked in gelegt must form one
// unbroken line in a row or column, touch a fixed tile (or be the first move) and the centre
// must be covered.
MoveScore scoreMove(const Murmex& m);

// Shows scoreMove in punkte (the points or "0") and its word lists in protokoll. Nothing
// changes while a game situation is laid.
void rechnen(Murmex& m);
