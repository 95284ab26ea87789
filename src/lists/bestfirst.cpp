// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/bestfirst.h"

#include "model/boardgeometry.h"

#include <algorithm>
#include <functional>

namespace {

// Upper case with Ä, Ö, Ü taken as A, O, U, so an umlaut sorts with its plain vowel.
QChar folded(QChar letter)
{
    const QChar capital = letter.toUpper();
    if (capital == u'Ä')
        return u'A';
    if (capital == u'Ö')
        return u'O';
    if (capital == u'Ü')
        return u'U';
    return capital;
}

// Negative, 0 or positive as a's letters, each mapped, come before, with or after b's.
template <typename Map> int compareMapped(const QString& a, const QString& b, Map map)
{
    // Compares UTF-16 code units one by one, each through the given map.
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        const QChar x = map(a.at(i));
        const QChar y = map(b.at(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one word begins the other, the shorter comes first: "AB" before "ABC".
    return int(a.size() > b.size()) - int(a.size() < b.size());
}

QString squareNames(const Placement& move)
{
    return board::squareName(move.first) + u" - " + board::squareName(move.last());
}

} // namespace

// Ties fall through ever finer keys: more points, then the longer word, then folded order, then
// upper case, then the exact spelling with its lower-case blanks, then the squares, so placements
// differing only in position still get a fixed order.
bool bestFirst(const Placement& a, const Placement& b)
{
    if (a.points != b.points)
        return a.points > b.points;
    if (a.length() != b.length())
        return a.length() > b.length();
    if (const int c = compareMapped(a.word, b.word, folded))
        return c < 0;
    if (const int c = compareMapped(a.word, b.word, [](QChar l) { return l.toUpper(); }))
        return c < 0;
    if (a.word != b.word)
        return a.word < b.word;
    return squareNames(a) < squareNames(b);
}

std::vector<Placement> bestPlacements(const std::vector<FoundMove>& moves, std::size_t count)
{
    std::vector<int> scores;
    scores.reserve(moves.size());
    for (const FoundMove& move : moves)
        scores.push_back(move.score);
    const std::size_t kept = std::min(count, scores.size());
    if (kept == 0)
        return {};
    // Puts the kept-th highest score at kept-1 to give the cutoff: scores 30, 20, 20, 10 with
    // count 2 give 20.
    std::nth_element(
        scores.begin(), scores.begin() + std::ptrdiff_t(kept - 1), scores.end(), std::greater<>());
    const int lowest = scores[kept - 1];
    std::vector<Placement> best;
    for (const FoundMove& move : moves) {
        // Every move tied at the cutoff is taken, so bestFirst and not the input order decides
        // which of them survive; above, three moves pass for two places.
        if (move.score >= lowest)
            best.push_back(move.placement());
    }
    // At least kept moves reach the cutoff, so best holds at least kept before the cut.
    std::partial_sort(best.begin(), best.begin() + std::ptrdiff_t(kept), best.end(), bestFirst);
    best.resize(kept);
    return best;
}
