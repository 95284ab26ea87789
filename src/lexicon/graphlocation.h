// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The German word graph: beside the program in a build, in share/murmex once installed. When
// neither exists, where it belongs: in share/murmex when that folder is there (an installed
// program), else beside the program.
QString germanGraphPath(const QString& programDirectory);
