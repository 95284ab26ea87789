// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QString>

struct Murmex;
class SequentialReader;

// "optionen.ini" in the data directory: twelve lines "1" or "0", one per option button.
QString optionsFilePath(const Murmex& m);

// Replaces the file as a whole; on failure the old file stays and the result says why.
WriteResult writeOptionsFile(const Murmex& m);

// Start-up: the file is written from the current selections first when it is missing. Line
// k + 1 selects button k when it reads "Wahr", "True" or "1" (the button takes its effect),
// deselects it for "Falsch", "False" or "0", and leaves it for anything else. Values beyond
// the twelfth are ignored; buttons without a line keep their selection.
void readOptionsFile(Murmex& m);
// The same from the values of an options file, however it was read.
void readOptions(Murmex& m, SequentialReader& file);
