// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/recordposition.h"

#include "model/premiumlayout.h"
#include "model/tileset.h"
#include "record/recordboard.h"
#include "record/turn.h"

#include <algorithm>

namespace {

Position::Square openSquare(int square)
{
    Position::Square open;
    const auto has = [square](std::span<const int> squares) {
        return std::find(squares.begin(), squares.end(), square) != squares.end();
    };
    if (has(premiums::tripleWordSquares()))
        open.wordFactor = 3;
    else if (has(premiums::doubleWordSquares()))
        open.wordFactor = 2;
    else if (has(premiums::tripleLetterSquares()))
        open.letterFactor = 3;
    else if (has(premiums::doubleLetterSquares()))
        open.letterFactor = 2;
    return open;
}

} // namespace

Position recordPosition(const RecordBoard& board, QStringView rack)
{
    Position position;
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const QChar letter = board.at(n);
        // A blank's lower-case letter counts nothing.
        position.board[n] = letter.isNull()
            ? openSquare(n)
            : Position::Square{letter, tiles::valueOfLetter(letter)};
    }
    for (const QChar letter : rack)
        position.rack.push_back(letter == kRackBlank
                ? Position::RackTile{}
                : Position::RackTile{letter, tiles::valueOfLetter(letter)});
    return position;
}
