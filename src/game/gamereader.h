// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Murmex;
struct Platform;

// "&laden" in the load panel: replaces board, bag, rack and lists with the game file named by
// the panel's path label, rescores it and shows the game's name in the title. The file is
// checked completely first: one that cannot be opened, is no regular file of a game file's
// size or is damaged (see gamefilecheck.h) leaves the game as it was and is reported. An empty path
// and the files "readme.txt" and "optionen.txt" are refused silently. The saved flag stays as it
// is. True when the game was loaded.
bool laden_Click(Murmex& m, Platform& platform);

// Replaces board, bag, rack, lists and record with the game file at path and the record beside
// it, and rescores it; a file that is damaged, or a record that cannot be read, leaves the
// game as it was. What is wrong, or nothing.
std::optional<QString> readGame(Murmex& m, const QString& path);
// The same from the bytes of a game file, with its record read already (an empty one for a
// game without).
std::optional<QString> readGameBytes(
    Murmex& m, const QByteArray& bytes, GameRecord record = GameRecord());
// Tells the player that the file at path was not loaded, and why.
void reportNotLoaded(Platform& platform, const QString& path, const QString& problem);
