// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Murmex;
struct Platform;

// "Spielverlauf importieren…": the GCG file of a game, chosen in the file dialog, becomes a new
// game. Every tile its entries lay is drawn from the bag and fixed on the board, the rack
// stays empty and the record is the file's. The file is checked whole first: one that cannot
// be read or laid is refused with the reason and its line, and the game stays as it was. The
// new game begins as "Neues Spiel" begins one, after its save question.
void importRecord(Murmex& m, Platform& platform);
