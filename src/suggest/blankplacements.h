// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/foundmove.h"

#include <array>
#include <vector>

// The search lays a blank only where the rack has no tile of its letter left. The same word is
// also a move with the blanks on other squares of its laid letters, or in place of tiles: adds
// the found move and every such one with at most `blanks` blanks that leaves no letter more
// tiles than the rack holds. tileWorth[i]: what a tile adds over a blank at the i-th letter.
void addBlankPlacements(const FoundMove& found, const std::array<int, 15>& tileWorth, int blanks,
    std::vector<FoundMove>& moves);
