// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/leftparts.h"

#include "lexicon/lexicon.h"

#include <bit>

namespace search {

namespace {

template <typename Words>
void collect(const Words& words, Rack& rack, LeftPart<Words>& part, int longest,
    std::vector<LeftPart<Words>>& found)
{
    // goesOn keeps only the continuations the remaining rack can lay, so searchFrom can drop a
    // part whose next letter cannot go on the anchor; the part is stored before the length test,
    // so the root's empty part is listed too.
    const std::uint32_t next = words.nextLetters(part.node) & rack.layable();
    part.goesOn = next;
    found.push_back(part);
    if (part.length == longest)
        return;
    const typename Words::Node node = part.node;
    ++part.length;
    // Clearing the lowest set bit each round visits every allowed label once, in rising order.
    for (std::uint32_t rest = next; rest != 0; rest &= rest - 1) {
        const auto label = std::uint8_t(std::countr_zero(rest));
        part.node = words.child(node, label);
        // lay hands back a blank-marked label once the letter's tiles are used up; putBack right
        // after the recursion undoes it, which leaves the rack as it was on return.
        part.letters[part.length - 1] = rack.lay(label);
        collect(words, rack, part, longest, found);
        rack.putBack(part.letters[part.length - 1]);
    }
    // Restoring length and node keeps the caller's part unchanged for its next sibling.
    --part.length;
    part.node = node;
}

} // namespace

template <typename Words> LeftParts<Words>::LeftParts(const Words& words, Rack& rack, int longest)
{
    LeftPart<Words> part;
    part.node = words.root();
    std::vector<LeftPart<Words>> found;
    collect(words, rack, part, longest, found);
    // Shortest first, in the order found: counted by length, then each put at its place.
    std::array<std::size_t, kMaxLaid + 1> begins{};
    for (const LeftPart<Words>& each : found)
        ++begins[each.length + 1u];
    for (std::size_t length = 1; length < begins.size(); ++length)
        begins[length] += begins[length - 1];
    std::copy(begins.begin() + 1, begins.end(), m_ends.begin());
    m_parts.resize(found.size());
    for (const LeftPart<Words>& each : found)
        m_parts[begins[each.length]++] = each;
}

// Both instantiations are made here, so the constructor's body needs to be seen only in this file.
template class LeftParts<WordGraph>;
template class LeftParts<Lexicon>;

} // namespace search
