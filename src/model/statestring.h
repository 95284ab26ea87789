// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The 17-character text every cell carries: square, letter and value, status, letter and
// word multiplier, tile number. Fields are read and written by position, never by splitting,
// and a string of the wrong length is used as it is: a field past its end reads short.
// Only this header and its source know the positions; everyone else uses the names.
namespace state {

inline constexpr qsizetype kLength = 17;
inline constexpr QStringView kEmptyCell = u"___ ___ M _ _ ___";

namespace detail {

// Positions from..to of the format, 1-based and both included. A view: reading a field
// copies nothing, which the scoring relies on.
constexpr QStringView positions(QStringView text, qsizetype from, qsizetype to)
{
    return text.mid(from - 1, to - from + 1);
}

// As QStringView::toInt reads the field; plain digits skip its general parser, which took a
// sixth of a move search that read every square's fields.
inline int number(QStringView field)
{
    int result = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return field.toInt();
        result = result * 10 + (c.unicode() - u'0');
    }
    return result;
}

} // namespace detail

// Square number: "001".."225" on a board square, "___" elsewhere (reads 0).
inline int squareNumber(QStringView text)
{
    return detail::number(detail::positions(text, 1, 3));
}

// Letter: upper case for a lettered tile, "_" for a blank without letter or an empty cell,
// lower case for a blank given a letter; a null character when the string is too short.
inline QChar letter(QStringView text)
{
    const QStringView field = detail::positions(text, 5, 5);
    return field.isEmpty() ? QChar() : field.front();
}

// Value: two digits, "00" for a blank, "__" in an empty cell.
inline QStringView value(QStringView text)
{
    return detail::positions(text, 6, 7);
}
// The value as a number; 0 for an empty cell or a damaged field.
inline int points(QStringView text)
{
    return detail::number(value(text));
}

// Letter and value read together are "___" exactly when the cell is empty.
inline bool holdsTile(QStringView text)
{
    // Character by character: Qt's comparison is a call, made for every square of a search.
    const QStringView field = detail::positions(text, 5, 7);
    return field.size() != 3 || field[0] != u'_' || field[1] != u'_' || field[2] != u'_';
}
inline bool isBlank(QStringView text)
{
    return value(text) == u"00";
}
inline bool isUnletteredBlank(QStringView text)
{
    return detail::positions(text, 5, 7) == u"_00";
}

// Status: "M" movable, "F" fixed on the board.
inline QChar status(QStringView text)
{
    const QStringView field = detail::positions(text, 9, 9);
    return field.isEmpty() ? QChar() : field.front();
}
inline bool isMovable(QStringView text)
{
    return status(text) == u'M';
}
inline bool isFixed(QStringView text)
{
    return status(text) == u'F';
}

// The multipliers a board square lends its tile; "1 1" once fixed, "_ _" off the board.
inline int letterFactor(QStringView text)
{
    return detail::number(detail::positions(text, 11, 11));
}
inline int wordFactor(QStringView text)
{
    return detail::number(detail::positions(text, 13, 13));
}

// Tile number: "001".."102" while the cell holds a tile, "___" when empty.
inline int tileNumber(QStringView text)
{
    return detail::number(detail::positions(text, 15, 17));
}
inline bool hasTileNumber(QStringView text)
{
    return detail::positions(text, 15, 17) != u"___";
}

inline QString threeDigits(int number)
{
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// An empty board square with its own number and multipliers.
QString emptySquare(int square, int letterFactor, int wordFactor);
// An empty board square with its own number and the multipliers its old text carries.
QString emptySquare(int square, QStringView old);

// The cell after its tile has left: no letter, value or tile number, status "M"; a square
// keeps its number and multipliers.
QString emptied(QStringView cell);
// The tile's letter, value and tile number laid on the cell, which keeps its own square
// number, status and multipliers.
QString withTileOf(QStringView cell, QStringView tile);
// The tile as a bag cell or rack slot carries it: no square, status "M", no multipliers.
QString offBoard(QStringView tile);
// The same text with another letter: a blank given one, or losing it ("_").
QString withLetter(QStringView cell, QChar letter);
// Fixed on its square: the premium is used up.
QString fixed(QStringView square);
// Movable again, with the square's own multipliers back.
QString released(QStringView square, int letterFactor, int wordFactor);

} // namespace state
