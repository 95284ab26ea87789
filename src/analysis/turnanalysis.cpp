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

int tilesLaid(const Position& before, const Placement& placement)
{
    int laid = 0;
    for (int i = 0; i < placement.length(); ++i)
        laid += before.board[placement.squareAt(i)].letter.isNull() ? 1 : 0;
    return laid;
}

// Only the moves that can be among the best are spelled out: with blanks there are thousands.
std::vector<Placement> bestOf(const std::vector<FoundMove>& moves)
{
    std::vector<int> scores;
    scores.reserve(moves.size());
    for (const FoundMove& move : moves)
        scores.push_back(move.score);
    const std::size_t kept = std::min(TurnAnalysis::kBestKept, scores.size());
    if (kept == 0)
        return {};
    std::nth_element(
        scores.begin(), scores.begin() + std::ptrdiff_t(kept - 1), scores.end(), std::greater<>());
    const int lowest = scores[kept - 1];
    std::vector<Placement> best;
    for (const FoundMove& move : moves) {
        if (move.score >= lowest)
            best.push_back(move.placement());
    }
    std::partial_sort(best.begin(), best.begin() + std::ptrdiff_t(kept), best.end(), bestFirst);
    best.resize(kept);
    return best;
}

} // namespace

TurnAnalysis analyseTurn(const Position& before, const Move& played, const Lexicon& lexicon)
{
    const std::vector<FoundMove> moves = findMoves(before, lexicon);
    const auto* placement = std::get_if<Placement>(&played);
    const int points = placement ? placement->points : 0;

    TurnAnalysis analysis;
    analysis.best = bestOf(moves);
    analysis.rank = 1
        + int(std::count_if(moves.begin(), moves.end(),
            [points](const FoundMove& move) { return move.score > points; }));
    analysis.missed = std::max(0, analysis.bestPoints() - points);
    analysis.sevenTilesPlayed = placement && tilesLaid(before, *placement) == kSevenTiles;
    analysis.sevenTilesPossible = analysis.sevenTilesPlayed
        || std::any_of(moves.begin(), moves.end(),
            [](const FoundMove& move) { return move.laidCount == kSevenTiles; });
    if (placement) {
        for (const QString& word : playedWords(before, *placement)) {
            if (!lexicon.contains(word))
                analysis.unknownWords.append(word);
        }
    }
    return analysis;
}
