// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/blankplacements.h"

#include <bit>
#include <cstdint>

namespace {

struct Placements
{
    const std::array<int, 15>& tileWorth;
    const int blanks;
    const std::uint16_t found; // the found move's blanks
    const int allTiles; // the score with tiles on all laid squares
    std::vector<Move>& moves;

    std::uint8_t labelAt(const Move& move, int i) const
    {
        return move.letters[i] & ~Move::kBlankBit;
    }

    // The found move used as few blanks for each letter as the rack allows.
    bool coversShortfall(const Move& move, std::uint16_t chosen) const
    {
        for (std::uint32_t rest = found; rest != 0; rest &= rest - 1) {
            const std::uint8_t label = labelAt(move, std::countr_zero(rest));
            int needed = 0;
            int given = 0;
            for (std::uint32_t s = found; s != 0; s &= s - 1)
                needed += labelAt(move, std::countr_zero(s)) == label;
            for (std::uint32_t s = chosen; s != 0; s &= s - 1)
                given += labelAt(move, std::countr_zero(s)) == label;
            if (given < needed)
                return false;
        }
        return true;
    }

    // Every set of blank squares from `from` on, each once.
    void add(Move& move, std::uint16_t chosen, int from) const
    {
        if (coversShortfall(move, chosen)) {
            move.score = allTiles;
            for (std::uint32_t rest = move.laid; rest != 0; rest &= rest - 1) {
                const int i = std::countr_zero(rest);
                const bool blank = (chosen >> i) & 1;
                move.letters[i] = blank ? labelAt(move, i) | Move::kBlankBit : labelAt(move, i);
                if (blank)
                    move.score -= tileWorth[i];
            }
            moves.push_back(move);
        }
        if (std::popcount(chosen) == blanks)
            return;
        for (int i = from; i < move.length; ++i)
            if (move.isLaid(i))
                add(move, std::uint16_t(chosen | (1u << i)), i + 1);
    }
};

} // namespace

void addBlankPlacements(
    const Move& found, const std::array<int, 15>& tileWorth, int blanks, std::vector<Move>& moves)
{
    std::uint16_t foundBlanks = 0;
    int allTiles = found.score;
    for (int i = 0; i < found.length; ++i) {
        if (found.isLaid(i) && (found.letters[i] & Move::kBlankBit)) {
            foundBlanks |= std::uint16_t(1u << i);
            allTiles += tileWorth[i];
        }
    }
    Move move = found;
    Placements{tileWorth, blanks, foundBlanks, allTiles, moves}.add(move, 0, 0);
}
