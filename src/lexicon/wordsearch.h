// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/letters.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Lexicon;

// One place of a pattern: a letter, any one letter ("?") or any letters, none included ("*").
struct PatternPlace
{
    enum class Kind { Letter, OneLetter, AnyLetters };
    Kind kind = Kind::AnyLetters;
    unsigned char label = 0; // the letter's, for Kind::Letter
};

// The tiles a word may be spelled from: the letters' counts by label, and blanks.
struct SearchTiles
{
    std::array<std::uint8_t, letters::kCount + 1> count{};
    int blanks = 0;

    int size() const;
};

// What the player looks for. Without tiles: the words that match the pattern. With tiles: the
// words whose open places ("?", "*") the tiles fill, the pattern's letters lying on the board
// already; a blank stands for any letter. The pattern "*" alone leaves the tiles free.
struct WordQuery
{
    std::optional<SearchTiles> tiles;
    std::vector<PatternPlace> pattern{PatternPlace{}};
};

struct FoundWord
{
    QString word; // upper case, the letters a blank stands for in lower case
    int points = 0; // the tiles' values, a blank's 0
    bool allTiles = false; // every tile of the query used

    bool operator==(const FoundWord&) const = default;
};

struct WordSearchResult
{
    std::vector<FoundWord> shown; // the best first
    qsizetype matches = 0; // all words found, shown or not
    qsizetype allTilesMatches = 0;
};

// The known words of 2 to 15 letters for the query, found by walking the word graph: those that
// use every tile first, then more points, then German dictionary order (an umlaut with its
// plain vowel); at most `shownAtMost` of them are returned.
WordSearchResult searchWords(const Lexicon& lexicon, const WordQuery& query, int shownAtMost);
