// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"
#include "tiles/cellref.h"

#include <QChar>

struct Murmex;
struct Platform;

// Lays one tile as the mouse would: the cell it comes from gets the focus and the press, the
// square the drop. A blank stands for blankLetter.
void layTile(Murmex& m, Platform& platform, CellRef source, int square, QChar blankLetter);

// Lays the move from the rack as the mouse would, without a sound: its letters go, in word
// order, onto its squares that hold no tile, until the rack lacks one. A lower-case letter
// takes a blank, a capital a tile of that letter.
void layMove(Murmex& m, Platform& platform, const Placement& move);
