// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Murmex;
struct Platform;

// "Spiel speichern unter" and its menu item: the save panel in the folder of the game's file,
// with its name; for a game without a file, in the data directory without a name.
void Command4_Click(Murmex& m);

// "&speichern" in the save panel: refuses an empty name, asks before replacing a file (except
// "letztes_brett"), writes the game and makes the file the game's file. A declined question or
// a failed write leaves the panel open and the game as unsaved as it was.
void speichern_Click(Murmex& m, Platform& platform);

// Writes the game to its file without a panel or a question. False for a game without a file
// or when the file could not be written; the board then stays unsaved.
bool quickSave(Murmex& m);
// "Spiel speichern": the quick save, telling the player when it failed; a game without a name
// opens the save panel instead.
void Command12_Click(Murmex& m, Platform& platform);
