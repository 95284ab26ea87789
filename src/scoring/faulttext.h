// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scoring/movescore.h"

#include <QString>

// Why the tiles laid make no move, in a few German words that fit under the points frame;
// empty for a move and for no tile at all.
QString whyNoMove(MoveScore::Fault fault);
