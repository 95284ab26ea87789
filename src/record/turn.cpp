// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/turn.h"

#include "model/tileset.h"

// An exchange or a pass scores 0.
int pointsOf(const Turn& turn)
{
    const auto* placement = std::get_if<Placement>(&turn.move);
    return placement ? placement->points : 0;
}

int pointsOf(const Entry& entry)
{
    if (const auto* turn = std::get_if<Turn>(&entry))
        return pointsOf(*turn);
    if (const auto* rackPoints = std::get_if<RackPoints>(&entry))
        return rackPoints->points;
    if (const auto* adjustment = std::get_if<Adjustment>(&entry))
        return adjustment->points;
    // A situation books no points.
    return 0;
}

// Adds up the value of each letter. An empty string counts 0.
int valueOfLetters(const QString& letters)
{
    int value = 0;
    for (const QChar letter : letters)
        value += tiles::valueOfLetter(letter);
    return value;
}
