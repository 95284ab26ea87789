// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The directory "Spiele" beside the program, created when missing. When it cannot be created
// or written there, "Spiele" in the fallback location is used instead. An installed program,
// one with share/murmex beside its bin folder, uses only the fallback location. The result is
// empty when neither can be used.
QString prepareDataDirectory(const QString& programDirectory, const QString& fallbackLocation);

// The directory prepareDataDirectory would choose, found without creating or writing anything:
// it may not exist yet. For a run that only reads from it.
QString findDataDirectory(const QString& programDirectory, const QString& fallbackLocation);

// "Spiele" inside base, created when missing; empty when it cannot be written.
QString usableDataDirectory(const QString& base);

// Where "Spiele" goes when the program directory cannot take it.
QString fallbackDataLocation();

// The names the save panel refuses for a game, without ".txt": those of the files the program
// writes into "Spiele" itself, "(wiederherstellung)" (and "(wiederherstellung 2)" … of the
// other running copies), "(aktuell)", "optionen" (.ini),
// "wörter_prüfen" (.ini), "mein_wörterbuch", "hilfe", "hardcopy" and "spielverlauf" (.pdf), and
// "readme", which the game reader refuses. A game saved under one of them would be overwritten,
// removed or read as something else by the program.
QStringList ownFileNames();
// Whether the game file at path (directory/name.txt) has one of those names, whatever the
// case of its letters or the way its umlauts are composed.
bool isOwnFile(const QString& path);
