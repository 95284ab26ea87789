// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/rgb.h"

#include <QString>

namespace premiums {

inline constexpr Rgb kTripleWordColour{235, 51, 63};
inline constexpr Rgb kDoubleWordColour{247, 172, 154};
inline constexpr Rgb kDoubleLetterColour{136, 203, 239};
inline constexpr Rgb kTripleLetterColour{0, 157, 222};
inline constexpr Rgb kPlainColour{0, 151, 146};

// What a tile laid on a square gets while no tile lies there; no square has both above 1.
struct Factors
{
    int letter = 1;
    int word = 1;
};
Factors factorsOf(int square);

// The background that belongs to a square's multipliers; no square has both above 1.
Rgb colourFor(int letterFactor, int wordFactor);
// What a square's multipliers are called, "Dreifacher Wortwert" …; empty for a plain square.
QString nameOf(int letterFactor, int wordFactor);

} // namespace premiums
