// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/leftparts.h"

#include "lexicon/lexicon.h"

#include <bit>

namespace search {

namespace {

template <typename Words> using ByLength = std::array<std::vector<LeftPart<Words>>, kMaxLaid>;

template <typename Words>
void collect(
    const Words& words, Rack& rack, LeftPart<Words>& part, int longest, ByLength<Words>& found)
{
    const std::uint32_t next = words.nextLetters(part.node) & rack.layable();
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
        part.letters[part.length - 1] = rack.lay(label);
        collect(words, rack, part, longest, found);
        rack.putBack(part.letters[part.length - 1]);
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
