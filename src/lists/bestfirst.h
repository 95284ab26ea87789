// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"
#include "suggest/foundmove.h"

#include <cstddef>
#include <vector>

// Best first among moves, as the suggestions are ordered: more points first, then the longer
// word, then German dictionary order (an umlaut with its plain vowel, a blank's letter with
// the capital), then the tiles before the blanks, then the squares' names as text.
bool bestFirst(const Placement& a, const Placement& b);

// The best `count` of the moves, best first; only those that can be among them are spelled
// out, since with blanks there are thousands.
std::vector<Placement> bestPlacements(const std::vector<FoundMove>& moves, std::size_t count);
