// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"
#include "record/gamerecord.h"

#include <QByteArray>

// The record as a GCG file, the plain text that the analysis programs of the game read, in
// UTF-8. A letter of a word that was on the board before its move is written as "."; the
// total after each line is the player's total. The beginner, when it is not the first
// player, and the situations have no line in the format: they go into pragma lines of this
// program, "#murmex-begins NICK" and "#murmex-situation H8:A I8:e …" (this program's square
// names), which other programs skip. A turn's note follows its line as "#note …".
namespace gcg {

QByteArray write(const GameRecord& record);
WriteResult save(const QString& path, const GameRecord& record);

} // namespace gcg
