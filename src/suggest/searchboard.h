// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/letters.h"
#include "model/boardgeometry.h"

#include <array>
#include <cstdint>

struct Murmex;

// The board and the rack as the move search reads them: letters as the graph's labels.
namespace search {

constexpr int kSize = board::kRowLength;
constexpr int kMaxLaid = 7;

struct Square
{
    bool tile = false;
    bool blank = false;
    std::uint8_t label = 0; // 0 for a tile whose letter no word can hold
    std::uint8_t points = 0;
    std::uint8_t letterFactor = 1; // what a tile laid here gets
    std::uint8_t wordFactor = 1;
};

// Indexed [line][place]: rows and columns for moves across, transposed for moves down.
using Grid = std::array<std::array<Square, kSize>, kSize>;

struct Rack
{
    std::array<std::uint8_t, letters::kCount + 1> count{};
    std::array<std::uint8_t, letters::kCount + 1> value{};
    std::uint32_t available = 0; // the labels with a tile left
    int blanks = 0;
    int size = 0;

    void take(std::uint8_t label)
    {
        if (--count[label] == 0)
            available &= ~(1u << label);
    }
    void putBack(std::uint8_t label)
    {
        ++count[label];
        available |= 1u << label;
    }
};

Grid readBoard(const Murmex& m);
Grid transposed(const Grid& grid);
Rack readRack(const Murmex& m);

// False outside the board.
inline bool hasTile(const Grid& grid, int line, int place)
{
    return line >= 0 && line < kSize && place >= 0 && place < kSize && grid[line][place].tile;
}

} // namespace search
