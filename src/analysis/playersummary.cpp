// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/playersummary.h"

#include "record/gamerecord.h"

std::optional<int> PlayerSummary::percent() const
{
    // With no best points, or a negative sum, there is nothing to divide by.
    if (best <= 0)
        return std::nullopt;
    // Adding half of best rounds half up. For 68 of 75: (6800 + 37) / 75 = 91.
    return (played * 100 + best / 2) / best;
}

std::vector<PlayerSummary> summarise(
    const GameRecord& record, const std::vector<AnalysedTurn>& turns)
{
    const QList<std::optional<int>> owners = record.entryPlayers();
    std::vector<PlayerSummary> summaries(std::size_t(record.players().count()));
    for (const AnalysedTurn& turn : turns) {
        if (!turn.analysis)
            continue;
        const TurnAnalysis& analysis = *turn.analysis;
        // value() requires every analysed turn's entry to belong to a player. The index must also
        // be below the number of players, or at() throws.
        PlayerSummary& summary = summaries.at(std::size_t(owners.at(turn.entry).value()));
        summary.played += pointsOf(record.entries().at(turn.entry));
        summary.best += analysis.bestPoints();
        summary.missed += analysis.missed;
        // Each turn counts at most once toward each seven-tile total.
        summary.sevenTilesPlayed += analysis.sevenTilesPlayed ? 1 : 0;
        summary.sevenTilesPossible += analysis.sevenTilesPossible ? 1 : 0;
    }
    return summaries;
}
