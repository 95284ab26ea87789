// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/zugvorschlaege.h"

#include "model/murmex.h"
#include "platform/platform.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"
#include "suggest/movegenerator.h"
#include "tiles/tilesinplay.h"
#include "tiles/turncommands.h"

#include <algorithm>

namespace {

// The most lines one request adds to the result list.
constexpr int kSuggestions = 25;

struct Suggestion
{
    int score;
    int length;
    QString sortKey;
    QString line;
};

// German dictionary order: an umlaut sorts with its plain vowel, a blank's letter with the
// capital.
QString alphabeticalKey(const QString& word)
{
    // Folding the umlauts orders "Ärger" with the A's; appending the unfolded capitals makes words
    // that fold alike still differ, "ÄRA" giving "ARAÄRA".
    QString key = word.toUpper();
    for (QChar& c : key) {
        if (c == u'Ä')
            c = u'A';
        else if (c == u'Ö')
            c = u'O';
        else if (c == u'Ü')
            c = u'U';
    }
    return key + word.toUpper();
}

// Higher score first, then the longer word, then dictionary order, with the line itself as the
// last tie-break, so the order never depends on the order moves came in.
bool ranksBefore(const Suggestion& a, const Suggestion& b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.length != b.length)
        return a.length > b.length;
    if (a.sortKey != b.sortKey)
        return a.sortKey < b.sortKey;
    return a.line < b.line;
}

// Packs score and length into one number. While a length stays below 16, one more point outweighs
// any length: score 20 with length 5 gives 325, score 19 with length 15 gives 319.
int rank(const Move& move)
{
    return move.score * 16 + move.length;
}

// Only the moves that can reach the list need their lines: the best ones, with every move
// tied with the last of them.
std::vector<Suggestion> bestSuggestions(std::vector<Move> moves, int wanted)
{
    if (int(moves.size()) > wanted) {
        // nth_element puts the move of the wanted-th rank at wanted - 1. Removing only what ranks
        // below it keeps every tie, so ranksBefore, not the partition, decides among equal ranks.
        std::nth_element(moves.begin(), moves.begin() + wanted - 1, moves.end(),
            [](const Move& a, const Move& b) { return rank(a) > rank(b); });
        const int threshold = rank(moves[wanted - 1]);
        moves.erase(std::remove_if(moves.begin(), moves.end(),
                        [threshold](const Move& move) { return rank(move) < threshold; }),
            moves.end());
    }
    std::vector<Suggestion> suggestions;
    suggestions.reserve(moves.size());
    for (const Move& move : moves) {
        const QString word = move.word();
        suggestions.push_back({move.score, move.length, alphabeticalKey(word),
            resultline::compose(QString::number(move.score), word, move.first, move.last())});
    }
    std::sort(suggestions.begin(), suggestions.end(), ranksBefore);
    return suggestions;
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
    // Command1_Click runs before the tiles are counted, so the count and the search see the board
    // it leaves.
    Command1_Click(m);
    if (tilesInPlay(m) == 0) {
        tell(platform, QStringLiteral("Auf dem Bänkchen liegt kein Buchstabe."));
        return;
    }
    std::vector<Move> moves = findMoves(m, lexicon);
    if (moves.empty()) {
        tell(platform,
            QStringLiteral("Mit den Buchstaben auf dem Bänkchen lässt sich kein Wort legen."));
        return;
    }
    int added = 0;
    for (const Suggestion& suggestion :
        bestSuggestions(std::move(moves), kSuggestions + m.Ergebnisliste.count())) {
        if (added == kSuggestions)
            break;
        if (addResultLine(m, suggestion.line))
            ++added;
    }
    // The list is refreshed once, after all lines are added.
    liste_aktualisieren(m);
}
