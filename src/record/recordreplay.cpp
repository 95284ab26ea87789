// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordreplay.h"

#include "model/tileset.h"

RecordReplay::RecordReplay(const GameRecord& record)
{
    const QList<Entry>& entries = record.entries();
    m_boards.reserve(entries.size());
    m_squares.reserve(entries.size());
    RecordBoard board;
    for (const Entry& entry : entries) {
        // The entry is played before the copy is stored, so the board at index i already includes
        // entry i.
        QList<int> squares = board.play(entry);
        m_boards.push_back(board);
        m_squares.push_back(std::move(squares));
    }
}

namespace recordreplay {

Picture pictureOf(QChar letter)
{
    if (letter.isNull())
        return {};
    if (letter.isLower()) {
        // A blank letter index of 0 gives no picture.
        const int index = tiles::blankLetterIndex(letter);
        return index != 0 ? Picture::blankLetter(index) : Picture();
    }
    // A capital is looked up over tile numbers 1 to kTileCount and the first match is used; a
    // letter no tile has gives no picture.
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        if (tiles::letterOf(n) == letter)
            return Picture::tile(n);
    }
    return {};
}

} // namespace recordreplay
