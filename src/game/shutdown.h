// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Murmex;
struct Platform;

// "Ende" and its menu item: True when the program may end, after the save question.
bool Command7_Click(Murmex& m, Platform& platform);

// The main window is closing: an unsaved board is saved under the current game name when the
// player wants it; a game without a name, or named like one of the program's own files, opens
// the save panel instead and the window stays. When the named file cannot be written, the
// game goes to "(aktuell).txt" in the fallback data location and the player is told where it
// is and why. When that fails too, the player is told why and asked whether to end anyway
// (default No): Yes ends with the board still unsaved, so that the session keeps the recovery
// file; No keeps the window open with the save panel. Escape keeps the window open. True when
// the window may close.
bool Form_Unload(Murmex& m, Platform& platform, const QString& fallbackLocation);
