// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/premiumlayout.h"

#include <algorithm>
#include <array>
#include <span>

namespace premiums {

namespace {

// Premium squares by square number; a number in none of the four lists is a plain square.
constexpr std::array kTripleWord{1, 8, 15, 106, 120, 211, 218, 225};
constexpr std::array kDoubleWord{
    17, 29, 33, 43, 49, 57, 65, 71, 113, 155, 161, 169, 177, 183, 193, 197, 209};
constexpr std::array kDoubleLetter{4, 12, 37, 39, 46, 53, 60, 93, 97, 99, 103, 109, 117, 123, 127,
    129, 133, 166, 173, 180, 187, 189, 214, 222};
constexpr std::array kTripleLetter{21, 25, 77, 81, 85, 89, 137, 141, 145, 149, 201, 205};

} // namespace

// Searches the lists linearly in order, word before letter. Square 17 is in kDoubleWord and gives
// letter 1 and word 2; any number in no list, 0 included, gives 1 and 1.
Factors factorsOf(int square)
{
    const auto has = [square](std::span<const int> squares) {
        return std::find(squares.begin(), squares.end(), square) != squares.end();
    };
    if (has(kTripleWord))
        return {1, 3};
    if (has(kDoubleWord))
        return {1, 2};
    if (has(kTripleLetter))
        return {3, 1};
    if (has(kDoubleLetter))
        return {2, 1};
    return {};
}

// The word factor is checked first, so a pair with both above 1 would get the word colour; factors
// other than 2 and 3 fall to plain.
Rgb colourFor(int letterFactor, int wordFactor)
{
    if (wordFactor == 3)
        return kTripleWordColour;
    if (wordFactor == 2)
        return kDoubleWordColour;
    if (letterFactor == 2)
        return kDoubleLetterColour;
    if (letterFactor == 3)
        return kTripleLetterColour;
    return kPlainColour;
}

// Factors 1 and 1, as a fixed square carries them, give the empty name.
QString nameOf(int letterFactor, int wordFactor)
{
    if (wordFactor == 3)
        return QStringLiteral("Dreifacher Wortwert");
    if (wordFactor == 2)
        return QStringLiteral("Doppelter Wortwert");
    if (letterFactor == 3)
        return QStringLiteral("Dreifacher Buchstabenwert");
    if (letterFactor == 2)
        return QStringLiteral("Doppelter Buchstabenwert");
    return {};
}

} // namespace premiums
