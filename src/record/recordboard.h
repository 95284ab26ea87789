// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "record/turn.h"

#include <array>

// The letters on the board as the entries of a record lay them one after the other: which
// squares of a word were there before its move follows from the record itself.
class RecordBoard
{
public:
    // A null character for an empty square.
    QChar at(int square) const { return m_letters.at(square); }
    void play(const Entry& entry);
    // Takes a tile off again, as a move taken back does.
    void clear(int square) { m_letters[square] = QChar(); }

private:
    std::array<QChar, board::kSquareCount + 1> m_letters{};
};
