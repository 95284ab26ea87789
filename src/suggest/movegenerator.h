// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/foundmove.h"

#include <vector>

class Lexicon;
struct Position;

// Every legal move for the tiles on the rack: laid in one row or column, unbroken together
// with the tiles it runs through, touching a tile on the board (or covering the centre on an
// empty board), at most seven tiles, and every word it forms known to the lexicon. A blank
// stands for every letter. The points are those rechnen gives the move once laid.
std::vector<FoundMove> findMoves(const Position& position, const Lexicon& lexicon);
