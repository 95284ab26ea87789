// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where a word starts, as the GCG files of the game name it: rows are numbered 1..15 (this
// program's rows A..O), columns lettered A..O (its columns 1..15). A word across is named row
// first ("8H" for the square H8), a word down column first ("H8").
namespace gcg {

struct Position
{
    int square = 0;
    bool down = false;

    friend bool operator==(const Position&, const Position&) = default;
};

QString positionName(Position position);
// Nothing for a name that is no square of the board; column letters in either case.
std::optional<Position> readPosition(QStringView name);

} // namespace gcg
