// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The German word graph: beside the program in a build, in share/murmex once installed. The
// path beside the program is returned when neither exists (the lexicon then knows only the
// player's own words).
QString germanGraphPath(const QString& programDirectory);
