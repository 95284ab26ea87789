// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordboard.h"

#include <utility>

QList<int> RecordBoard::play(const Entry& entry)
{
    QList<int> squares;
    if (const auto* turn = std::get_if<Turn>(&entry)) {
        if (const auto* placement = std::get_if<Placement>(&turn->move)) {
            for (int i = 0; i < placement->length(); ++i) {
                const int square = placement->squareAt(i);
                // Only squares that were empty count as laid, so a word through letters already on
                // the board records just its new tiles.
                if (m_letters[square].isNull())
                    squares.append(square);
                m_letters[square] = placement->word.at(i);
            }
            // Each placement replaces this list, so a withdrawal can only clear the latest
            // placement.
            m_lastLaid = squares;
        }
    } else if (const auto* situation = std::get_if<Situation>(&entry)) {
        for (const FixedTile& tile : situation->tiles) {
            // A situation overwrites squares already filled and counts each of them; it leaves the
            // last placement as it is.
            m_letters[tile.square] = tile.letter;
            squares.append(tile.square);
        }
    } else if (const auto* adjustment = std::get_if<Adjustment>(&entry)) {
        if (adjustment->kind == Adjustment::Kind::Withdrawn) {
            // Emptying the list means a second withdrawal right after the first clears nothing.
            squares = std::exchange(m_lastLaid, {});
            for (const int square : squares)
                m_letters[square] = QChar();
        }
    }
    return squares;
}
