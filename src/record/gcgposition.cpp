// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgposition.h"

#include "model/boardgeometry.h"

namespace gcg {

namespace {

QChar columnLetter(int column)
{
    // Column 1 is 'A' and column 15 is 'O'.
    return QChar(u'A' + column - 1);
}

std::optional<int> columnOfLetter(QChar letter)
{
    // Upper-cased first, so "h8" reads like "H8". Letters past the row length are refused.
    const char16_t upper = letter.toUpper().unicode();
    if (upper < u'A' || upper >= u'A' + board::kRowLength)
        return std::nullopt;
    return upper - u'A' + 1;
}

std::optional<int> rowOfNumber(QStringView digits)
{
    // Accepts one or two digits without a leading zero, so "08" and "100" are refused.
    if (digits.isEmpty() || digits.size() > 2 || digits.front() == u'0')
        return std::nullopt;
    int row = 0;
    for (const QChar digit : digits) {
        // isDigit also accepts digits of other scripts; the check against '9' keeps only ASCII
        // ones.
        if (!digit.isDigit() || digit.unicode() > u'9')
            return std::nullopt;
        row = row * 10 + (digit.unicode() - u'0');
    }
    if (row > board::kRowLength)
        return std::nullopt;
    return row;
}

} // namespace

QString positionName(Position position)
{
    const QString row = QString::number(board::rowOf(position.square));
    const QChar column = columnLetter(board::columnOf(position.square));
    // Example: square H8 across gives "8H", and down gives "H8".
    return position.down ? QString(column + row) : QString(row + column);
}

std::optional<Position> readPosition(QStringView name)
{
    if (name.size() < 2)
        return std::nullopt;
    // A leading letter marks a word down: "H8" takes the letter H and the digits "8". "8H" is
    // across, with the letter taken from the end.
    const bool down = !name.front().isDigit();
    const QChar letter = down ? name.front() : name.back();
    const QStringView digits = down ? name.mid(1) : name.chopped(1);
    const std::optional<int> column = columnOfLetter(letter);
    const std::optional<int> row = rowOfNumber(digits);
    if (!column || !row)
        return std::nullopt;
    return Position{board::squareAt(*row, *column), down};
}

} // namespace gcg
