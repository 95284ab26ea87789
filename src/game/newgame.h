// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Murmex;
struct Platform;

// "Neues Spiel" and its menu item: after the save question, the empty game. It has no name, so
// that no save writes it over the game that was on the board before. True when the empty game
// was begun.
bool neu_Click(Murmex& m, Platform& platform);
