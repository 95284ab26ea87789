// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QString>

struct Murmex;
struct Platform;

// "Spiel speichern unter" and its menu item: the save panel in the data directory, with the
// current game name.
void Command4_Click(Murmex& m);

// "&speichern" in the save panel: refuses the name of one of the program's own files
// (isOwnFile), asks before replacing a file (except "letztes_brett"), writes the game and
// makes its name the current game name. A refused name, a declined question or a failed write
// leaves the panel open, the game as unsaved as it was and every file as it was; the player is
// told why.
void speichern_Click(Murmex& m, Platform& platform);

// Writes the game under the current game name, without a panel or a question; the name must
// be neither empty nor one of the program's own files (savableGameName). On failure the board
// stays unsaved, the old file stays whole, and the result says why.
WriteResult quickSave(Murmex& m);
// The current game name when a quick save may use it; empty when there is none or when it is
// the name of one of the program's own files, and then the player is told so.
QString savableGameName(Murmex& m, Platform& platform);
// "Spiel speichern": the quick save, telling the player when and why it failed; a game without
// a name, or with the name of one of the program's own files, opens the save panel instead.
void Command12_Click(Murmex& m, Platform& platform);

// The player's message for a game that could not be written to path.
void tellNotSaved(Platform& platform, const QString& path, const WriteResult& result);
