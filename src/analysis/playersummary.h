// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/gameanalysis.h"

#include <optional>
#include <vector>

class GameRecord;

// A player's analysed turns added up; turns not analysed count nowhere.
struct PlayerSummary
{
    int played = 0; // the points of the moves played
    int best = 0; // the points of the best moves
    int missed = 0;
    int sevenTilesPlayed = 0;
    int sevenTilesPossible = 0;

    // The points played against the best, rounded; nothing while there were no best points.
    std::optional<int> percent() const;
};

// One per player of the record, in their order.
std::vector<PlayerSummary> summarise(
    const GameRecord& record, const std::vector<AnalysedTurn>& turns);
