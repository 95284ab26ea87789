// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QChar>

#include <array>
#include <cstdint>

// A legal move as the search finds it, packed small because there are thousands: the word (the
// main word, or for a single laid tile the longer of its two words) with its points.
struct FoundMove
{
    int score = 0;
    std::uint8_t first = 0; // square of the word's first letter
    std::uint8_t length = 0;
    std::uint8_t laidCount = 0;
    bool down = false;
    // The word's letters as the graph's labels; kBlankBit marks a blank's letter.
    std::array<std::uint8_t, 15> letters{};
    std::uint16_t laid = 0; // bit i: the word's i-th letter is laid in this move

    static constexpr std::uint8_t kBlankBit = 0x80;

    int squareAt(int i) const { return first + i * (down ? 15 : 1); }
    int last() const { return squareAt(length - 1); }
    bool isLaid(int i) const { return (laid >> i) & 1; }
    // Capitals, a blank's letter in lower case.
    QChar letterAt(int i) const;
    Placement placement() const;
    // The same squares, direction and word, a blank's letter in lower case; points aside.
    bool places(const Placement& line) const;
};
