// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Murmex;
struct Platform;

// "Ende" and its menu item: True when the program may end, after the save question.
bool Command7_Click(Murmex& m, Platform& platform);

// The main window is closing: an unsaved board is saved under the current game name when the
// player wants it; a game without a name opens the save panel instead and the window stays.
// When the named file cannot be written, the game goes to "(aktuell).txt" in the fallback
// data location and the player is told where it is. Escape keeps the window open. True when
// the window may close.
bool Form_Unload(Murmex& m, Platform& platform, const QString& fallbackLocation);
