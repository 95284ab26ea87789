// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder share/murmex beside the program's bin folder: it exists once the program is
// installed, and holds the lexicon then.
QString installedDataFolder(const QString& programDirectory);
