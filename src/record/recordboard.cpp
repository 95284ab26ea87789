// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordboard.h"

void RecordBoard::play(const Entry& entry)
{
    if (const auto* turn = std::get_if<Turn>(&entry)) {
        if (const auto* placement = std::get_if<Placement>(&turn->move)) {
            for (int i = 0; i < placement->length(); ++i)
                m_letters[placement->squareAt(i)] = placement->word.at(i);
        }
    } else if (const auto* situation = std::get_if<Situation>(&entry)) {
        for (const FixedTile& tile : situation->tiles)
            m_letters[tile.square] = tile.letter;
    }
}
