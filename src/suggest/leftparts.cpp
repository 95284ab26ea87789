// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/leftparts.h"

#include "lexicon/lexicon.h"
#include "suggest/move.h"

#include <bit>

namespace search {

namespace {

std::uint32_t layable(const Rack& rack)
{
    return rack.blanks > 0 ? WordGraph::kAllLetters : rack.available;
}

template <typename Words> using ByLength = std::array<std::vector<LeftPart<Words>>, kMaxLaid>;

template <typename Words>
void collect(
    const Words& words, Rack& rack, LeftPart<Words>& part, int longest, ByLength<Words>& found)
{
    const std::uint32_t next = words.nextLetters(part.node) & layable(rack);
    part.goesOn = next;
    found[part.length].push_back(part);
    if (part.length == longest)
        return;
    const typename Words::Node node = part.node;
    ++part.length;
    for (std::uint32_t rest = next; rest != 0; rest &= rest - 1) {
        const auto label = std::uint8_t(std::countr_zero(rest));
        part.node = node;
        if (!words.follow(label, part.node))
            continue;
        if (rack.count[label] > 0) {
            rack.take(label);
            part.letters[part.length - 1] = label;
            collect(words, rack, part, longest, found);
            rack.putBack(label);
        } else {
            --rack.blanks;
            part.letters[part.length - 1] = label | Move::kBlankBit;
            collect(words, rack, part, longest, found);
            ++rack.blanks;
        }
    }
    --part.length;
    part.node = node;
}

} // namespace

template <typename Words> LeftParts<Words>::LeftParts(const Words& words, Rack& rack, int longest)
{
    LeftPart<Words> part;
    part.node = words.root();
    ByLength<Words> found;
    collect(words, rack, part, longest, found);
    for (std::size_t length = 0; length < found.size(); ++length) {
        m_parts.insert(m_parts.end(), found[length].begin(), found[length].end());
        m_ends[length] = m_parts.size();
    }
}

template class LeftParts<WordGraph>;
template class LeftParts<Lexicon>;

} // namespace search
