// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/letters.h"
#include "lexicon/wordsearch.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// A pattern of the "Wortsuche" followed letter by letter as a set of states, so that a word
// that fits it in more than one way (two "*" around a letter it holds twice) is walked once.
class PatternMatcher
{
public:
    // Bit i: the pattern is matched up to its place i.
    using States = std::uint64_t;

    explicit PatternMatcher(const std::vector<PatternPlace>& pattern);

    // False for a pattern with more letters than a word can have; it fits nothing.
    bool fits() const { return m_fits; }
    // The pattern, each run of "*" as one.
    const std::vector<PatternPlace>& places() const { return m_places; }
    // How often the pattern names each letter, by label.
    const std::array<std::uint8_t, letters::kCount + 1>& namedLetters() const
    {
        return m_namedLetters;
    }

    States start() const { return closure(1); }
    bool accepts(States states) const { return (states & m_end) != 0; }
    // The labels some state goes on with, as bits 1..29.
    std::uint32_t nextLetters(States states) const
    {
        if ((states & m_open) != 0)
            return kAllLabels;
        std::uint32_t labels = 0;
        for (States rest = states & (m_end - 1); rest != 0; rest &= rest - 1)
            labels |= m_takes[std::size_t(std::countr_zero(rest))];
        return labels;
    }
    States step(States states, unsigned char label) const
    {
        return closure(((states & m_advances[label]) << 1) | (states & m_anyLetters));
    }

private:
    static constexpr std::uint32_t kAllLabels = ((1u << letters::kCount) - 1) << 1;
    static constexpr int kMostLetterPlaces = 15; // the board's width
    // Letter places with a "*" before, between and after them.
    static constexpr int kMostPlaces = 2 * kMostLetterPlaces + 1;

    // A "*" may take no letter. No two follow each other, so one shift reaches past each.
    States closure(States states) const { return states | ((states & m_anyLetters) << 1); }

    std::vector<PatternPlace> m_places;
    bool m_fits = false;
    States m_anyLetters = 0;
    States m_open = 0; // "?" and "*"
    States m_end = 1;
    std::array<States, letters::kCount + 1> m_advances{}; // by label: the places that take it
    std::array<std::uint32_t, kMostPlaces> m_takes{}; // by place: the bit of its letter's label
    std::array<std::uint8_t, letters::kCount + 1> m_namedLetters{};
};
