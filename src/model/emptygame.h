// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Murmex;

// Every tile back in its own bag cell, an empty board and rack, no lists, the base title, an
// empty record for the same players.
// Saved flag, game name, panels, play mode and options are left as they are.
void emptyGameReset(Murmex& m);
