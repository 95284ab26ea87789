// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"

#include <QChar>

#include <array>
#include <vector>

struct Murmex;

// What a move is searched on: the tiles on the board with the premiums still open, and the
// rack. It need not be the position on the board: a past turn has one too.
struct Position
{
    struct Square
    {
        QChar letter; // null for no tile; a blank's letter in lower case
        int points = 0;
        int letterFactor = 1; // what a tile laid here gets
        int wordFactor = 1;
    };
    struct RackTile
    {
        QChar letter; // null for a blank
        int points = 0;
    };

    std::array<Square, board::kSquareCount + 1> board{}; // by square number; [0] unused
    std::vector<RackTile> rack;
};

// The board's tiles, fixed or laid in this move, and the tiles on the rack.
Position positionOf(const Murmex& m);
// The same as "Aufräumen" would leave it, the tiles laid in this move back on the rack, but
// without touching the board.
Position positionBeforeTheMove(const Murmex& m);
