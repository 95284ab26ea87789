// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"
#include "record/gamerecord.h"

#include <QString>

#include <variant>

// The record lives beside its game file: the same name with the extension ".gcg", so that
// the game file keeps its layout and other programs can read the record.
namespace recordfile {

QString pathBeside(const QString& gamePath);
bool isRecordName(const QString& fileName);
// The record beside the game; an empty one for a game that has none (every older game). A
// record that cannot be read gives the German reason, naming the file.
std::variant<GameRecord, QString> readBeside(const QString& gamePath);
WriteResult writeBeside(const QString& gamePath, const GameRecord& record);
// With its game: a file that is not there is no failure.
void removeBeside(const QString& gamePath);

} // namespace recordfile
