// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "record/turn.h"

#include <QList>

#include <array>

// The letters on the board as the entries of a record lay them one after the other: which
// squares of a word were there before its move follows from the record itself. A move taken
// back, which the files write right after it, leaves the board again: the last placement.
class RecordBoard
{
public:
    // A null character for an empty square.
    QChar at(int square) const { return m_letters.at(square); }
    // The squares the entry laid tiles on, or for a move taken back the squares it cleared.
    QList<int> play(const Entry& entry);

private:
    std::array<QChar, board::kSquareCount + 1> m_letters{};
    // The tiles of the last placement, while taking it back can still clear them.
    QList<int> m_lastLaid;
};
