// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/terminal.h"

#include <QString>

// "murmex --analyse": reads the record of the game (the ".gcg" file beside a game file, or
// the record given itself), analyses every turn with the lexicon the program would use and
// writes analysisReport in UTF-8. Returns the exit status: a failure, told in German, when
// the record or the word graph cannot be read.
int analyseGameFile(const QString& path, const QString& programDirectory,
    const QString& fallbackLocation, Terminal terminal);
