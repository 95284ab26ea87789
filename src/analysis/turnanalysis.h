// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QStringList>

#include <cstddef>
#include <vector>

class Lexicon;
struct Position;

// What the move search says of a turn whose rack is known, against every move that rack had
// on the board before the turn.
struct TurnAnalysis
{
    static constexpr std::size_t kBestKept = 10;

    // The best moves, best first as the suggestions are ordered; at most kBestKept.
    std::vector<Placement> best;
    // 1 + the number of moves with strictly more points than the move played, so that moves of
    // equal points share their rank; an exchange or a pass counts as 0 points.
    int rank = 1;
    // What the best move had over the move played; never below 0, also for a move played that
    // the search does not know.
    int missed = 0;
    bool sevenTilesPlayed = false;
    // A seven-tile move was there: found by the search, or played.
    bool sevenTilesPossible = false;
    // The words of the move played that the lexicon does not know.
    QStringList unknownWords;

    int bestPoints() const { return best.empty() ? 0 : best.front().points; }
    bool sevenTilesMissed() const { return sevenTilesPossible && !sevenTilesPlayed; }
};

TurnAnalysis analyseTurn(const Position& before, const Move& played, const Lexicon& lexicon);
