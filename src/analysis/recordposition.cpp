// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/recordposition.h"

#include "model/premiumlayout.h"
#include "model/tileset.h"
#include "record/recordboard.h"
#include "record/turn.h"

Position recordPosition(const RecordBoard& board, QStringView rack)
{
    Position position;
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const QChar letter = board.at(n);
        // A blank's lower-case letter counts nothing.
        if (letter.isNull()) {
            // Only empty squares take their letter and word factors from the premium layout. A
            // covered square's premium was used when it was laid.
            const premiums::Factors open = premiums::factorsOf(n);
            position.board[n] = {QChar(), 0, open.letter, open.word};
        } else {
            position.board[n] = {letter, tiles::valueOfLetter(letter)};
        }
    }
    // Each character of the rack becomes one tile. The blank sign becomes a tile with no letter
    // and no value.
    for (const QChar letter : rack)
        position.rack.push_back(letter == kRackBlank
                ? Position::RackTile{}
                : Position::RackTile{letter, tiles::valueOfLetter(letter)});
    return position;
}
