// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/searchboard.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace search {

// Letters a move lays left of its first anchor on squares that touch nothing. They depend on
// the rack alone, so they are found once for every such anchor of both directions.
template <typename Words> struct LeftPart
{
    typename Words::Node node{}; // after its letters
    std::uint32_t goesOn = 0; // labels a word goes on with that the rest of the rack can lay
    std::uint8_t length = 0;
    // Labels; kBlankBit marks a blank, used only where the rack has no tile of the letter left.
    std::array<std::uint8_t, kMaxLaid - 1> letters{};
};

// Over a WordGraph or a Lexicon.
template <typename Words> class LeftParts
{
public:
    // Every beginning of a word of up to `longest` letters that the rack can lay, the empty one
    // included; the rack is as before when done.
    LeftParts(const Words& words, Rack& rack, int longest);

    // The left parts of at most `length` letters.
    std::span<const LeftPart<Words>> upTo(int length) const
    {
        return {m_parts.data(), m_ends[std::size_t(length)]};
    }

private:
    std::vector<LeftPart<Words>> m_parts; // shortest first
    std::array<std::size_t, kMaxLaid> m_ends{};
};

} // namespace search
