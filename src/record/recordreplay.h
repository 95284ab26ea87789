// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/picture.h"
#include "record/gamerecord.h"
#include "record/recordboard.h"

#include <QList>

#include <vector>

// The board after each entry of a record and the squares each entry changed, for looking back
// at a game without touching it. Made in one pass: each board is the one before with a single
// entry played, so a record of n entries costs n small copies, never n replays.
class RecordReplay
{
public:
    explicit RecordReplay(const GameRecord& record);

    qsizetype size() const { return qsizetype(m_boards.size()); }
    // index 0..size()-1.
    const RecordBoard& boardAfter(qsizetype index) const { return m_boards.at(index); }
    // The squares the entry laid tiles on, or for a move taken back the squares it cleared;
    // in the order laid.
    const QList<int>& squaresOf(qsizetype index) const { return m_squares.at(index); }
    // The board after the last entry; empty for a record without entries.
    const RecordBoard& end() const { return m_boards.empty() ? m_empty : m_boards.back(); }

private:
    std::vector<RecordBoard> m_boards;
    std::vector<QList<int>> m_squares;
    RecordBoard m_empty;
};

namespace recordreplay {

// The picture a board letter is drawn with: a capital as its tile, a lower-case letter as a
// blank bearing it; nothing for an empty square.
Picture pictureOf(QChar letter);

} // namespace recordreplay
