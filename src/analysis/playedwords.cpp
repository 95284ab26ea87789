// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/playedwords.h"

#include "model/position.h"

#include <array>

namespace {

using Letters = std::array<QChar, board::kSquareCount + 1>;

// The neighbour along the line, or 0 past its end.
int step(int square, bool down, int by)
{
    // Going down moves a whole row and only has to stay within 1..kSquareCount. Going across is
    // checked by column, so a step never wraps onto the next row.
    if (down) {
        const int next = square + by * board::kRowLength;
        return next >= 1 && next <= board::kSquareCount ? next : 0;
    }
    const int next = square + by;
    return board::columnOf(square) + by >= 1 && board::columnOf(square) + by <= board::kRowLength
        ? next
        : 0;
}

QString wordThrough(const Letters& letters, int square, bool down)
{
    // Walks back to the first letter of the unbroken run, then reads forward to its end, gathering
    // the letters in capitals.
    int start = square;
    for (int before = step(start, down, -1); before != 0 && !letters[before].isNull();
         before = step(start, down, -1))
        start = before;
    QString word;
    for (int n = start; n != 0 && !letters[n].isNull(); n = step(n, down, 1))
        word += letters[n].toUpper();
    return word;
}

} // namespace

QStringList playedWords(const Position& before, const Placement& placement)
{
    // A copy of the board's letters, indexed like the board with slot 0 unused, so the placement's
    // letters can be laid onto it.
    Letters letters{};
    for (int n = 1; n <= board::kSquareCount; ++n)
        letters[n] = before.board[n].letter;
    QList<int> laid;
    for (int i = 0; i < placement.length(); ++i) {
        const int square = placement.squareAt(i);
        // Only squares that were empty before are laid tiles. Only these get a cross word, since
        // letters already there formed theirs earlier.
        if (letters[square].isNull())
            laid.append(square);
        letters[square] = placement.word.at(i);
    }
    QStringList words;
    const auto add = [&words](const QString& word) {
        // Single letters are dropped, so a laid tile with no neighbours across gives no word.
        if (word.size() > 1)
            words.append(word);
    };
    add(wordThrough(letters, placement.first, placement.down));
    for (const int square : laid)
        add(wordThrough(letters, square, !placement.down));
    return words;
}
