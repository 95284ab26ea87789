// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "model/tileset.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <variant>

// A game file as it was read, before it may replace the game.
struct GameFile
{
    std::array<QString, board::kSquareCount + 1> board; // [0] unused
    std::array<QString, tiles::kTileCount + 1> bag; // [0] unused
    std::array<QString, tiles::kRackSlots> rack;
    QStringList gelegt;
    QStringList results;
};

// The bytes of a game file, read and checked whole; or what is wrong with them, for the player.
std::variant<GameFile, QString> readGameFile(const QByteArray& bytes);
