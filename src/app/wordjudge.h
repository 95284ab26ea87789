// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/terminal.h"

#include <QString>

class CompoundJudge;
struct CommandLine;

// "murmex --wort": one line per word in UTF-8, the word as the lexicon spells it (upper case,
// "ß" as "SS"; a word it cannot hold, with a digit or a hyphen, as given), a tab and
// "bekannt", "zusammengesetzt" or "unbekannt". The lexicon is the word graph the program reads
// and "Mein Wörterbuch" from the data directory it uses; nothing is created. Words from the
// input come one a line, trimmed; blank lines hold none. Returns the exit status: a failure,
// told in German, only when the word graph cannot be read.
int judgeWords(const CommandLine& commandLine, const QString& programDirectory,
    const QString& fallbackLocation, CompoundJudge& compounds, Terminal terminal);
