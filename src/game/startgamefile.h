// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Murmex;
struct Platform;

// A game file named on the command line, loaded right after start-up as "&laden" loads the file
// the player picked in the load panel: its name becomes the current game name. A file that
// cannot be loaded is reported by the reader and leaves the empty game without a name, so that
// saving on closing cannot write over it.
void loadGameAtStart(Murmex& m, Platform& platform, const QString& path);
