// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct GameFile;

// A game file is written in Windows-1252: what a NUL or a text in UTF-8 says about the bytes,
// or nothing.
std::optional<QString> damageInBytes(const QByteArray& bytes);
// The first thing that keeps the game from being played on, or nothing: every one of the 102
// tiles lies exactly once on board, rack or bag, with the letter and value the tile set gives
// it; a bag cell holds its own tile; each square line names its own square; no letter is
// foreign to the tile set; each placed tile is a sign and a cell text.
std::optional<QString> damageInGame(const GameFile& game);
// The sentence the player reads for a reason the file is damaged.
QString damaged(const QString& reason);
