// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/patternmatcher.h"

#include <algorithm>

using Kind = PatternPlace::Kind;

PatternMatcher::PatternMatcher(const std::vector<PatternPlace>& pattern)
{
    for (const PatternPlace& place : pattern) {
        // "**" takes what "*" takes; kept apart they could need more bits than there are.
        const bool repeated = place.kind == Kind::AnyLetters && !m_places.empty()
            && m_places.back().kind == Kind::AnyLetters;
        if (!repeated)
            m_places.push_back(place);
    }
    // Only letter places are limited. With runs of "*" merged, a star sits only before, between or
    // after them, so at most 2·15+1 = 31 places remain, within kMostPlaces and the 64 bits of
    // States.
    const auto letterPlaces = std::count_if(m_places.begin(), m_places.end(),
        [](const PatternPlace& place) { return place.kind != Kind::AnyLetters; });
    m_fits = letterPlaces <= kMostLetterPlaces;
    // Nothing past this point is built for a pattern that does not fit.
    if (!m_fits)
        return;
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const PatternPlace& place = m_places[i];
        // Place i owns bit i. For "?E*", "?" is bit 0, "E" bit 1 and "*" bit 2, and m_end becomes
        // bit 3.
        const States bit = States(1) << i;
        if (place.kind == Kind::AnyLetters) {
            m_anyLetters |= bit;
            m_open |= bit;
        } else if (place.kind == Kind::OneLetter) {
            m_open |= bit;
            for (unsigned char label = 1; label <= letters::kCount; ++label)
                m_advances[label] |= bit;
        } else if (place.label >= 1 && place.label <= letters::kCount) {
            m_advances[place.label] |= bit;
            m_takes[i] = 1u << place.label;
            ++m_namedLetters[place.label];
        }
    }
    m_end = States(1) << m_places.size();
}
