// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/searchboard.h"

#include "model/position.h"

namespace search {

Grid readBoard(const Position& position)
{
    Grid grid;
    // Squares are numbered from 1, and rowOf and columnOf count from 1, hence the -1 into the
    // grid.
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const Position::Square& from = position.board[n];
        Square& square = grid[board::rowOf(n) - 1][board::columnOf(n) - 1];
        // A null letter is an empty square. Only empty squares take the position's factors; a tile
        // keeps factor 1, so the search counts bonuses only for newly laid tiles.
        if (!from.letter.isNull()) {
            square.tile = true;
            // A lower-case letter is a blank. Its label comes from the capital, so a blank and a
            // tile of the same letter share one label.
            square.blank = from.letter.isLower();
            square.label = letters::label(from.letter.toUpper());
            square.points = std::uint8_t(from.points);
        } else {
            square.letterFactor = std::uint8_t(from.letterFactor);
            square.wordFactor = std::uint8_t(from.wordFactor);
        }
    }
    return grid;
}

// Swapping line and place turns columns into lines, so moves down are searched by the same code as
// moves across.
Grid transposed(const Grid& grid)
{
    Grid result;
    for (int line = 0; line < kSize; ++line)
        for (int place = 0; place < kSize; ++place)
            result[place][line] = grid[line][place];
    return result;
}

Rack readRack(const Position& position)
{
    Rack rack;
    for (const Position::RackTile& tile : position.rack) {
        // A null rack letter is a blank: it counts towards size but has no label.
        if (tile.letter.isNull()) {
            ++rack.blanks;
            ++rack.size;
            continue;
        }
        const std::uint8_t label = letters::label(tile.letter);
        // A letter without a label is skipped and not counted in size.
        if (label == 0)
            continue;
        ++rack.count[label];
        rack.value[label] = std::uint8_t(tile.points);
        rack.available |= 1u << label;
        ++rack.size;
    }
    return rack;
}

} // namespace search
