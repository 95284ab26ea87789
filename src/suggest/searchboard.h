// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/letters.h"
#include "lexicon/wordgraph.h"
#include "model/boardgeometry.h"
#include "suggest/foundmove.h"

#include <algorithm>

#include <array>
#include <cstdint>

struct Position;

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

    // The labels the rack can lay: every letter while a blank is left.
    std::uint32_t layable() const { return blanks > 0 ? WordGraph::kAllLetters : available; }
    int mostLaid() const { return std::min(size, kMaxLaid); }

    // Lays a tile of the letter, or a blank once its tiles are used up; the label it returns
    // carries FoundMove::kBlankBit for a blank.
    std::uint8_t lay(std::uint8_t label)
    {
        if (count[label] == 0) {
            --blanks;
            return label | FoundMove::kBlankBit;
        }
        if (--count[label] == 0)
            available &= ~(1u << label);
        return label;
    }
    // A label with FoundMove::kBlankBit takes a blank.
    void take(std::uint8_t letter)
    {
        if (letter & FoundMove::kBlankBit)
            --blanks;
        else if (--count[letter] == 0)
            available &= ~(1u << letter);
    }
    void putBack(std::uint8_t letter)
    {
        if (letter & FoundMove::kBlankBit) {
            ++blanks;
        } else {
            ++count[letter];
            available |= 1u << letter;
        }
    }
};

Grid readBoard(const Position& position);
Grid transposed(const Grid& grid);
Rack readRack(const Position& position);

} // namespace search
