// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/zugvorschlaege.h"

#include "lexicon/graphnotice.h"
#include "lexicon/lexicon.h"
#include "lists/bestfirst.h"
#include "model/murmex.h"
#include "model/position.h"
#include "platform/platform.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"
#include "suggest/movegenerator.h"
#include "tiles/tilesinplay.h"
#include "tiles/turncommands.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

constexpr int kSuggestions = 25;

int rank(const FoundMove& move)
{
    return move.score * 16 + move.length;
}

// Only the moves that can reach the list need their words: the best ones, with every move
// tied with the last of them.
std::vector<Placement> bestSuggestions(std::vector<FoundMove> moves, int wanted)
{
    if (int(moves.size()) > wanted) {
        std::nth_element(moves.begin(), moves.begin() + wanted - 1, moves.end(),
            [](const FoundMove& a, const FoundMove& b) { return rank(a) > rank(b); });
        const int threshold = rank(moves[wanted - 1]);
        moves.erase(std::remove_if(moves.begin(), moves.end(),
                        [threshold](const FoundMove& move) { return rank(move) < threshold; }),
            moves.end());
    }
    std::vector<Placement> suggestions;
    suggestions.reserve(moves.size());
    for (const FoundMove& move : moves)
        suggestions.push_back(move.placement());
    std::sort(suggestions.begin(), suggestions.end(), bestFirst);
    return suggestions;
}

// One word however its blanks lie: its letters without the blank mark.
std::string wordKey(const FoundMove& move)
{
    std::string key(move.length, '\0');
    for (int i = 0; i < move.length; ++i)
        key[std::size_t(i)] = char(move.letters[std::size_t(i)] & ~FoundMove::kBlankBit);
    return key;
}

// A word has one length, so its points decide first, as in bestFirst; only a tie needs the
// placements spelled out.
bool placedBetter(const FoundMove& a, const FoundMove& b)
{
    if (a.score != b.score)
        return a.score > b.score;
    return bestFirst(a.placement(), b.placement());
}

std::vector<FoundMove> bestPlacementOfEachWord(const std::vector<FoundMove>& moves)
{
    std::unordered_map<std::string, std::size_t> wordAt;
    std::vector<FoundMove> best;
    for (const FoundMove& move : moves) {
        const auto [known, added] = wordAt.try_emplace(wordKey(move), best.size());
        if (added)
            best.push_back(move);
        else if (placedBetter(move, best[known->second]))
            best[known->second] = move;
    }
    return best;
}

void tell(Platform& platform, const QString& text)
{
    platform.messages.inform(
        QStringLiteral("Zugvorschläge"), text, MessageBoxes::Icon::Information);
}

} // namespace

void mnu_zugvorschläge_Click(Murmex& m, Platform& platform, const Lexicon& lexicon)
{
    // While the bag is shown no move counts, and a game situation being laid must not be
    // tidied away.
    if (!m.bagHidden) {
        tell(platform,
            QStringLiteral("Solange das Säckchen gezeigt wird, gibt es keine Zugvorschläge."));
        return;
    }
    if (!lexicon.graphAvailable()) {
        tell(platform, noSuggestionsWithoutGraph(lexicon.graphPath()));
        return;
    }
    Command1_Click(m);
    if (tilesInPlay(m) == 0) {
        tell(platform, QStringLiteral("Auf dem Bänkchen liegt kein Buchstabe."));
        return;
    }
    std::vector<FoundMove> moves = findMoves(positionOf(m), lexicon);
    if (moves.empty()) {
        tell(platform,
            QStringLiteral("Mit den Buchstaben auf dem Bänkchen lässt sich kein Wort legen."));
        return;
    }
    if (m.suggestEachWordOnce)
        moves = bestPlacementOfEachWord(moves);
    int added = 0;
    for (const Placement& suggestion :
        bestSuggestions(std::move(moves), kSuggestions + m.Ergebnisliste.count())) {
        if (added == kSuggestions)
            break;
        if (addResultLine(m, resultline::compose(suggestion)))
            ++added;
    }
    liste_aktualisieren(m);
}
