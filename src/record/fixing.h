// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/turn.h"

#include <QString>

struct Murmex;

// What fixing the tiles laid on the board enters into the record: a turn of the player at
// turn when they form a move, with its rack when they came from it (a move laid from the bag
// is an opponent's, rack unknown); a situation when they form none, when they lie where the
// record has a tile (a tile released and laid again), or once the game is over. Fixed tiles
// the record does not know (an older game's board, a released tile that changed its letter)
// come first, as a situation of their own.
struct Fixing
{
    // Nothing when no tile is laid and the record knows the board.
    QList<Entry> entries;
    // Why tiles laid from the rack form no move; the player is asked before they become a
    // situation. Empty otherwise.
    QString noMove;
};

Fixing fixingOf(const Murmex& m);
