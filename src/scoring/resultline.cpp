// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/resultline.h"

#include "model/boardgeometry.h"

namespace resultline {

namespace {

// Row letter and the column after it: "H8" or "H11"; 0 off the board.
int squareNamed(QStringView name)
{
    // A square name is one row letter followed by one or two digits, so it has 2 or 3 characters.
    if (name.size() < 2 || name.size() > 3)
        return 0;
    // 'A' is row 1. For example, "H11" gives row 8 and column 11.
    const int row = name.front().unicode() - u'A' + 1;
    bool number = false;
    // Fails on anything that is not a whole number, such as "H1x".
    const int column = name.mid(1).toInt(&number);
    if (!number || row < 1 || row > board::kRowLength || column < 1 || column > board::kRowLength)
        return 0;
    return board::squareAt(row, column);
}

} // namespace

QString scoreField(const QString& points)
{
    // A blank is appended and the result is padded on the left to four characters: "23" becomes "
    // 23 ". rightJustified does not cut, so "1234" becomes "1234 ".
    return QString(points + u' ').rightJustified(4, u' ');
}

QString compose(const Placement& move)
{
    return scoreField(QString::number(move.points)) + wordAndSquares(move);
}

QString wordAndSquares(const Placement& move)
{
    return move.word + u' ' + board::squareName(move.first) + u" - "
        + board::squareName(move.last());
}

std::optional<Placement> read(QStringView line)
{
    // The word follows the blank after the points, which a score of 1000 or more moves on.
    qsizetype wordStart = 0;
    // Skips the padding of the score field.
    while (wordStart < line.size() && line.at(wordStart) == u' ')
        ++wordStart;
    // Finds the blank after the points. If there is none, indexOf gives -1, wordStart becomes 0
    // and the line is rejected below. For " 23 HAUS H8 - H11", wordStart is 4, space is 8 and dash
    // is 11.
    wordStart = line.indexOf(u' ', wordStart) + 1;
    const qsizetype space = wordStart > 0 ? line.indexOf(u' ', wordStart) : -1;
    const qsizetype dash = line.indexOf(u" - ", space);
    // Rejects an empty word and a line without these blanks, such as the separator.
    if (space <= wordStart || dash < 0)
        return std::nullopt;
    Placement move;
    move.points = scoreOf(line);
    move.word = line.mid(wordStart, space - wordStart).toString();
    move.first = squareNamed(line.mid(space + 1, dash - space - 1));
    const int last = squareNamed(line.mid(dash + 3));
    if (move.first == 0 || last == 0)
        return std::nullopt;
    // A one-letter word has its first square equal to its last, so it reads as across.
    move.down = board::columnOf(last) == board::columnOf(move.first) && last != move.first;
    // The last square the move gives must be the one the line names.
    if (move.word.isEmpty() || move.last() != last)
        return std::nullopt;
    return move;
}

int scoreOf(QStringView line)
{
    // The first four characters hold the points. A score of 1000 fills all four, as in "1234 HAUS
    // …".
    return line.left(4).trimmed().toInt();
}

} // namespace resultline
