// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/training.h"
#include "platform/filereplace.h"

#include <QString>

struct Murmex;

inline constexpr int kLongestTrainingMinutes = 60;

// The time of a training turn is kept from run to run in a file of its own beside
// optionen.ini: "trainingsuhr.ini", one line with the seconds. The options window sets whole
// minutes; the file takes seconds so that a test can run a clock of a few.
QString trainingClockPath(const Murmex& m);

// Start-up: a missing or unreadable file, or one of no sane time, gives three minutes.
void readTrainingClock(Murmex& m);

// "speichern" in the options window; without a data directory the time lasts for this run.
WriteResult writeTrainingClock(const Murmex& m);
