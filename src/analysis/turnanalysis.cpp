// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/turnanalysis.h"

#include "analysis/playedwords.h"
#include "lexicon/lexicon.h"
#include "lists/bestfirst.h"
#include "model/position.h"
#include "suggest/movegenerator.h"

#include <algorithm>

namespace {

constexpr int kSevenTiles = 7;

// Counts the squares of the placement that were empty on the board before the turn, that is, the
// tiles laid from the rack.
int tilesLaid(const Position& before, const Placement& placement)
{
    int laid = 0;
    for (int i = 0; i < placement.length(); ++i)
        laid += before.board[placement.squareAt(i)].letter.isNull() ? 1 : 0;
    return laid;
}

} // namespace

TurnAnalysis analyseTurn(const Position& before, const Move& played, const Lexicon& lexicon)
{
    const std::vector<FoundMove> moves = findMoves(before, lexicon);
    const auto* placement = std::get_if<Placement>(&played);
    const int points = placement ? placement->points : 0;

    TurnAnalysis analysis;
    analysis.best = bestPlacements(moves, TurnAnalysis::kBestKept);
    // With search scores 30, 30 and 20 and 20 points played, two moves score more, so the rank is
    // 3.
    analysis.rank = 1
        + int(std::count_if(moves.begin(), moves.end(),
            [points](const FoundMove& move) { return move.score > points; }));
    // The clamp covers a played move that scores above the search's best.
    analysis.missed = std::max(0, analysis.bestPoints() - points);
    analysis.sevenTilesPlayed = placement && tilesLaid(before, *placement) == kSevenTiles;
    analysis.sevenTilesPossible = analysis.sevenTilesPlayed
        || std::any_of(moves.begin(), moves.end(),
            [](const FoundMove& move) { return move.laidCount == kSevenTiles; });
    if (placement) {
        // Each word of the move played is checked against the lexicon; for an exchange or a pass
        // no word is.
        for (const QString& word : playedWords(before, *placement)) {
            if (!lexicon.contains(word))
                analysis.unknownWords.append(word);
        }
    }
    return analysis;
}
