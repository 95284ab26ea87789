// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"

#include <QList>

#include <variant>

// A tile of the set as the record lays it: its number and where it lies.
struct DrawnTile
{
    int tile = 0;
    FixedTile onBoard;

    friend bool operator==(const DrawnTile&, const DrawnTile&) = default;
};

// The entry that lays a letter the bag no longer holds; a lower-case letter wants a blank.
struct TileShortage
{
    qsizetype entry = 0;
    QChar letter;

    friend bool operator==(const TileShortage&, const TileShortage&) = default;
};

// The tiles that the entries of a record lay on the board, drawn from a full bag in the order
// they are laid: a capital takes the lowest-numbered tile of its letter still there, a
// lower-case letter a blank. Which squares an entry fills is what RecordBoard reads from it.
std::variant<QList<DrawnTile>, TileShortage> drawnTiles(const GameRecord& record);
