// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/statestring.h"

#include <initializer_list>

namespace state {

namespace {

using detail::positions;

// One allocation for the whole text.
QString joined(std::initializer_list<QStringView> parts)
{
    QString text;
    text.reserve(kLength);
    for (const QStringView part : parts)
        text += part;
    return text;
}

} // namespace

QString emptySquare(int square, int letterFactor, int wordFactor)
{
    // Square 4 with factors 2 and 1 gives "004 ___ M 2 1 ___", 3+7+1+1+1+4 = 17 characters; a
    // factor above 9 would make it longer.
    return joined({threeDigits(square), u" ___ M ", QString::number(letterFactor), u" ",
        QString::number(wordFactor), u" ___"});
}

QString emptySquare(int square, QStringView old)
{
    // Positions 10..14 are the blank before the factors, the factors and the blank between and
    // after them, as " 2 1 ", so the total stays 17.
    return joined({threeDigits(square), u" ___ M", positions(old, 10, 14), u"___"});
}

QString emptied(QStringView cell)
{
    return joined({positions(cell, 1, 4), u"___ M ", positions(cell, 11, 14), u"___"});
}

QString withTileOf(QStringView cell, QStringView tile)
{
    return joined({positions(cell, 1, 4), positions(tile, 5, 7), positions(cell, 8, 14),
        positions(tile, 15, 17)});
}

QString offBoard(QStringView tile)
{
    // Off the board the factors read "_ _", which letterFactor and wordFactor read as 0.
    return joined({u"___ ", positions(tile, 5, 7), u" M _ _ ", positions(tile, 15, 17)});
}

QString withLetter(QStringView cell, QChar letter)
{
    return joined({positions(cell, 1, 4), QStringView(&letter, 1), positions(cell, 6, kLength)});
}

QString fixed(QStringView square)
{
    // Positions 9..13 are replaced as one part: status and both factors at once.
    return joined({positions(square, 1, 8), u"F 1 1", positions(square, 14, kLength)});
}

QString released(QStringView square, int letterFactor, int wordFactor)
{
    // Rewrites the same positions 9..13 as fixed does, so a factor above 9 would push the tile
    // number out of place.
    return joined({positions(square, 1, 8), u"M ", QString::number(letterFactor), u" ",
        QString::number(wordFactor), positions(square, 14, kLength)});
}

} // namespace state
