// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QString>

#include <cstddef>
#include <vector>

// A word of a move: its letters as the tiles show them (a blank's letter in lower case, "_"
// for a blank not yet given one) and their squares, in reading order.
struct ScoredWord
{
    QString letters;
    std::vector<int> squares;

    friend bool operator==(const ScoredWord&, const ScoredWord&) = default;
};

// The move laid on the board, scored from scratch.
struct MoveScore
{
    // Why the tiles laid make no move. None for a move, which may still score 0: a word of
    // blanks alone.
    enum class Fault {
        None,
        NoTile,
        TooManyTiles,
        // Only a damaged game file books such a square.
        OffBoard,
        NotInLine,
        Gap,
        NotConnected,
        CentreEmpty,
        // A single tile alone on the first move.
        NoWord,
    };

    Fault fault = Fault::NoTile;
    int points = 0;
    // The main word, then the cross words, in the order the scan finds them; a single tile's
    // main word is the one down. Only a move has words.
    std::vector<ScoredWord> words;
    // The word a result line names: the main word, or for a single tile the longer of its
    // two, a tie going to the word across.
    std::size_t listed = 0;

    // Only a move with points can be listed or checked.
    bool counts() const { return fault == Fault::None && points > 0; }
    const ScoredWord& listedWord() const { return words.at(listed); }
    // The move as a result line names it.
    Placement placement() const
    {
        const ScoredWord& word = listedWord();
        return {word.squares.front(), word.squares.at(1) - word.squares.front() != 1, word.letters,
            points};
    }
};
