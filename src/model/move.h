// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"

#include <QString>

#include <variant>

// Tiles laid in one row or column, named by the word a result line lists: the main word, or
// for a single tile the longer of its two words. The word's squares that held no tile before
// the move are the ones it lays.
struct Placement
{
    int first = 0; // square of the word's first letter
    bool down = false;
    // Capitals; a blank's letter in lower case.
    QString word;
    int points = 0;

    int length() const { return int(word.size()); }
    int squareAt(int i) const { return first + i * (down ? board::kRowLength : 1); }
    int last() const { return squareAt(length() - 1); }

    friend bool operator==(const Placement&, const Placement&) = default;
};

// Tiles put back into the bag for as many new ones; a blank as "_".
struct Exchange
{
    QString letters;

    friend bool operator==(const Exchange&, const Exchange&) = default;
};

struct Pass
{
    friend bool operator==(const Pass&, const Pass&) = default;
};

// What a player does in a turn.
using Move = std::variant<Placement, Exchange, Pass>;
