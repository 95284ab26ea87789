// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Murmex;
struct Platform;

// Counts the tiles left on the racks: the rack at the board is known, the other players are
// asked for their letters, which must be among the unseen tiles (with two players, those are
// offered when they are all that can remain). Nothing is entered when the player cancels.
void closeGame(Murmex& m, Platform& platform);
