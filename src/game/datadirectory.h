// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The directory "Spiele" beside the program, created when missing. When it cannot be created
// or written there, "Spiele" in the fallback location is used instead. An installed program,
// one with share/murmex beside its bin folder, uses only the fallback location. The result is
// empty when neither can be used.
QString prepareDataDirectory(const QString& programDirectory, const QString& fallbackLocation);

// "Spiele" inside base, created when missing; empty when it cannot be written.
QString usableDataDirectory(const QString& base);

// Where "Spiele" goes when the program directory cannot take it.
QString fallbackDataLocation();
