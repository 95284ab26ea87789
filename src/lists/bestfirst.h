// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

// Best first among moves, as the suggestions are ordered: more points first, then the longer
// word, then German dictionary order (an umlaut with its plain vowel, a blank's letter with
// the capital), then the tiles before the blanks, then the squares' names as text.
bool bestFirst(const Placement& a, const Placement& b);
