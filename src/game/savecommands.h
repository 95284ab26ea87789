// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QString>

struct Murmex;
struct Platform;

// "Spiel speichern unter" and its menu item: the save panel in the folder of the game's file,
// with its name; for a game without a file, in the data directory without a name.
void Command4_Click(Murmex& m);

// "&speichern" in the save panel: refuses an empty name and the name of one of the program's
// own files (isOwnFile), asks before replacing a file (except "letztes_brett"), writes the game
// and makes the file the game's file. A refused name, a declined question or a failed write
// leaves the panel open, the game as unsaved as it was and every file as it was; the player is
// told why.
void speichern_Click(Murmex& m, Platform& platform);

// Writes the game to its file without a panel or a question; the file must be one a quick
// save may use (savableGameFile). On failure the board stays unsaved, the old file stays
// whole, and the result says why.
WriteResult quickSave(Murmex& m);
// The game's file when a quick save may use it; empty when there is none or when it bears the
// name of one of the program's own files, and then the player is told so.
QString savableGameFile(Murmex& m, Platform& platform);
// "Spiel speichern": the quick save, telling the player when and why it failed; a game without
// a file, or with the name of one of the program's own files, opens the save panel instead.
void Command12_Click(Murmex& m, Platform& platform);

// Strg+S: "Spiel speichern" where the options enable its button, otherwise the save panel.
void saveShortcut_Click(Murmex& m, Platform& platform);

// The player's message for a game that could not be written to path.
void tellNotSaved(Platform& platform, const QString& path, const WriteResult& result);
