// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/blankplacements.h"

#include <bit>
#include <cstdint>

namespace {

class Placements
{
public:
    Placements(const std::array<int, 15>& tileWorth, int blanks, std::vector<FoundMove>& moves)
        : m_tileWorth(tileWorth)
        , m_blanks(blanks)
        , m_moves(moves)
    { }

    // A letter the found move has a blank on needs a blank on one of its squares.
    void needBlank(std::uint8_t label)
    {
        ++m_needed[label];
        ++m_shortfall;
    }

    // move: with blanks on `count` squares and scored so. Adds it if it leaves no letter more
    // tiles than the rack holds, and every move with more blanks on laid squares from `from`
    // on, each once.
    void add(FoundMove& move, int count, int from)
    {
        if (m_shortfall == 0)
            m_moves.push_back(move);
        if (count == m_blanks)
            return;
        const bool onlyNeeded = m_shortfall == m_blanks - count;
        for (std::uint32_t rest = move.laid & ~((1u << from) - 1); rest != 0; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            std::uint8_t& needed = m_needed[move.letters[i]];
            if (onlyNeeded && needed == 0)
                continue;
            const bool covers = needed > 0;
            needed -= covers;
            m_shortfall -= covers;
            move.letters[i] |= FoundMove::kBlankBit;
            move.score -= m_tileWorth[i];
            add(move, count + 1, i + 1);
            move.letters[i] &= ~FoundMove::kBlankBit;
            move.score += m_tileWorth[i];
            m_needed[move.letters[i]] += covers;
            m_shortfall += covers;
        }
    }

private:
    const std::array<int, 15>& m_tileWorth;
    const int m_blanks;
    std::vector<FoundMove>& m_moves;
    std::array<std::uint8_t, 256> m_needed{}; // by label
    int m_shortfall = 0;
};

} // namespace

void addBlankPlacements(const FoundMove& found, const std::array<int, 15>& tileWorth, int blanks,
    std::vector<FoundMove>& moves)
{
    Placements placements(tileWorth, blanks, moves);
    FoundMove allTiles = found;
    for (std::uint32_t rest = found.laid; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        if (found.letters[i] & FoundMove::kBlankBit) {
            allTiles.letters[i] &= ~FoundMove::kBlankBit;
            allTiles.score += tileWorth[i];
            placements.needBlank(allTiles.letters[i]);
        }
    }
    placements.add(allTiles, 0, 0);
}
