// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordsearch.h"

#include "lexicon/lexicon.h"
#include "lexicon/patternmatcher.h"
#include "model/tileset.h"

#include <algorithm>
#include <bit>
#include <queue>

namespace {

constexpr int kMinLength = 2;
constexpr int kMaxLength = 15; // the board's width

using Kind = PatternPlace::Kind;
using States = PatternMatcher::States;

// A word found, kept small: a search for "*" alone finds every word of the lexicon.
struct Match
{
    std::array<unsigned char, kMaxLength> labels{}; // 0 after the word's end
    std::uint8_t length = 0;
    bool allTiles = false;
    std::int16_t points = 0;
};

unsigned char plainVowel(unsigned char label)
{
    constexpr unsigned char kA = 1, kO = 15, kU = 21, kUmlautA = 27, kUmlautO = 28, kUmlautU = 29;
    switch (label) {
    case kUmlautA:
        return kA;
    case kUmlautO:
        return kO;
    case kUmlautU:
        return kU;
    default:
        return label;
    }
}

bool bestFirst(const Match& a, const Match& b)
{
    if (a.allTiles != b.allTiles)
        return a.allTiles;
    if (a.points != b.points)
        return a.points > b.points;
    const auto lessPlain
        = [](unsigned char x, unsigned char y) { return plainVowel(x) < plainVowel(y); };
    if (std::lexicographical_compare(
            a.labels.begin(), a.labels.end(), b.labels.begin(), b.labels.end(), lessPlain))
        return true;
    if (std::lexicographical_compare(
            b.labels.begin(), b.labels.end(), a.labels.begin(), a.labels.end(), lessPlain))
        return false;
    return a.labels < b.labels;
}

// The best matches seen so far and how many there were. Keeping only the best keeps a search
// for "*" from storing and sorting the whole lexicon.
class BestMatches
{
public:
    explicit BestMatches(int kept)
        : m_kept(std::size_t(std::max(kept, 0)))
    { }

    void add(const Match& match)
    {
        ++m_count;
        m_allTilesCount += match.allTiles ? 1 : 0;
        if (m_best.size() < m_kept) {
            m_best.push(match);
        } else if (m_kept > 0 && bestFirst(match, m_best.top())) {
            m_best.pop();
            m_best.push(match);
        }
    }

    qsizetype count() const { return m_count; }
    qsizetype allTilesCount() const { return m_allTilesCount; }
    // The best first; the matches are given away.
    std::vector<Match> takeInOrder()
    {
        std::vector<Match> best;
        best.reserve(m_best.size());
        for (; !m_best.empty(); m_best.pop())
            best.push_back(m_best.top());
        std::reverse(best.begin(), best.end());
        return best;
    }

private:
    std::size_t m_kept;
    // The worst of the kept on top, to make room.
    std::priority_queue<Match, std::vector<Match>, decltype(&bestFirst)> m_best{bestFirst};
    qsizetype m_count = 0;
    qsizetype m_allTilesCount = 0;
};

// Nodes of the German graph known to lead to no word from a set of the pattern's states.
// Without tiles that holds wherever the node is met again; a "*" at the front meets every
// node of the graph under thousands of prefixes.
class DeadEnds
{
public:
    bool contains(States states, WordGraph::Node node) const
    {
        for (const auto& [s, nodes] : m_byStates) {
            if (s == states)
                return node < nodes.size() && nodes[node];
        }
        return false;
    }

    void add(States states, WordGraph::Node node)
    {
        auto found = std::find_if(m_byStates.begin(), m_byStates.end(),
            [states](const auto& entry) { return entry.first == states; });
        if (found == m_byStates.end())
            found = m_byStates.insert(m_byStates.end(), {states, {}});
        std::vector<bool>& nodes = found->second;
        if (node >= nodes.size())
            nodes.resize(std::max<std::size_t>(node + 1, 2 * nodes.size()));
        nodes[node] = true;
    }

private:
    std::vector<std::pair<States, std::vector<bool>>> m_byStates;
};

// The German graph's node where it alone goes on: only there the node tells what follows.
std::optional<WordGraph::Node> germanNode(WordGraph::Node node)
{
    return node;
}
std::optional<WordGraph::Node> germanNode(const Lexicon::Node& node)
{
    return node.inMain && !node.inOwn ? std::optional(node.main) : std::nullopt;
}

const std::array<std::int16_t, letters::kCount + 1>& letterValues()
{
    static const auto values = [] {
        std::array<std::int16_t, letters::kCount + 1> byLabel{};
        for (unsigned char label = 1; label <= letters::kCount; ++label)
            byLabel[label] = std::int16_t(tiles::valueOfLetter(letters::letter(label)));
        return byLabel;
    }();
    return values;
}

// Walks the graph along the pattern's states, spending the tiles as it goes: a letter comes
// from the pattern's letters and the tiles while they last, else from a blank. Which of a
// letter's copies the pattern holds does not change what the tiles must cover.
template <typename Words> class Walk
{
public:
    Walk(const Words& words, const PatternMatcher& matcher, const std::optional<SearchTiles>& tiles,
        BestMatches& matches)
        : m_words(words)
        , m_matcher(matcher)
        , m_values(letterValues())
        , m_limited(tiles.has_value())
        , m_matches(matches)
    {
        if (!m_limited)
            return;
        m_blanks = tiles->blanks;
        m_allTilesLength = tiles->size();
        for (unsigned char label = 1; label <= letters::kCount; ++label) {
            m_left[label] = std::uint8_t(tiles->count[label] + matcher.namedLetters()[label]);
            m_allTilesLength += matcher.namedLetters()[label];
            if (m_left[label] > 0)
                m_available |= 1u << label;
        }
    }

    void run() { walk(m_words.root(), m_matcher.start()); }

private:
    // True when a word was found from here.
    bool walk(const typename Words::Node& node, States states)
    {
        // A word too short to show still makes the node no dead end: it may be met again
        // deeper.
        bool found = m_matcher.accepts(states) && m_words.isWord(node);
        if (found && m_match.length >= kMinLength)
            record();
        if (m_match.length == kMaxLength)
            return found;
        std::uint32_t next = m_words.nextLetters(node) & m_matcher.nextLetters(states);
        if (m_limited && m_blanks == 0)
            next &= m_available;
        for (; next != 0; next &= next - 1) {
            const auto label = static_cast<unsigned char>(std::countr_zero(next));
            typename Words::Node child = node;
            m_words.follow(label, child);
            const States after = m_matcher.step(states, label);
            const std::optional<WordGraph::Node> known
                = m_limited ? std::nullopt : germanNode(child);
            if (known && m_deadEnds.contains(after, *known))
                continue;
            const bool tile = take(label);
            m_match.labels[m_match.length++] = label;
            // A word is at most kMaxLength letters wherever it starts: the depth does not
            // matter for what lies below a node.
            const bool foundBelow = walk(child, after);
            m_match.labels[--m_match.length] = 0;
            giveBack(label, tile);
            if (known && !foundBelow)
                m_deadEnds.add(after, *known);
            found = found || foundBelow;
        }
        return found;
    }

    // True when a tile (or the pattern) gives the letter, false when a blank does.
    bool take(unsigned char label)
    {
        if (m_limited && m_left[label] == 0) {
            --m_blanks;
            return false;
        }
        if (m_limited && --m_left[label] == 0)
            m_available &= ~(1u << label);
        m_match.points = std::int16_t(m_match.points + m_values[label]);
        return true;
    }

    void giveBack(unsigned char label, bool tile)
    {
        if (!tile) {
            ++m_blanks;
            return;
        }
        m_match.points = std::int16_t(m_match.points - m_values[label]);
        if (m_limited && m_left[label]++ == 0)
            m_available |= 1u << label;
    }

    void record()
    {
        m_match.allTiles = m_limited && m_match.length == m_allTilesLength;
        m_matches.add(m_match);
    }

    const Words& m_words;
    const PatternMatcher& m_matcher;
    const std::array<std::int16_t, letters::kCount + 1>& m_values;
    const bool m_limited; // tiles given
    std::array<std::uint8_t, letters::kCount + 1> m_left{}; // the pattern's letters and tiles
    std::uint32_t m_available = 0; // the labels left, as bits 1..29
    int m_blanks = 0;
    int m_allTilesLength = 0;
    Match m_match;
    BestMatches& m_matches;
    DeadEnds m_deadEnds;
};

// The word's places that the pattern's letters take, fitting them as far left as they go.
std::optional<std::uint32_t> namedPlaces(
    const std::vector<PatternPlace>& places, std::size_t place, const Match& match, int at)
{
    if (place == places.size())
        return at == match.length ? std::optional<std::uint32_t>(0) : std::nullopt;
    const PatternPlace& p = places[place];
    if (p.kind == Kind::AnyLetters) {
        for (int from = at; from <= match.length; ++from) {
            if (std::optional<std::uint32_t> found = namedPlaces(places, place + 1, match, from))
                return found;
        }
        return std::nullopt;
    }
    if (at == match.length || (p.kind == Kind::Letter && match.labels[at] != p.label))
        return std::nullopt;
    std::optional<std::uint32_t> found = namedPlaces(places, place + 1, match, at + 1);
    if (found && p.kind == Kind::Letter)
        *found |= 1u << at;
    return found;
}

// The word with the letters a blank stands for in lower case: the tiles go to the places the
// pattern's letters leave open, from the left; the blanks to what they cannot cover.
QString spelled(
    const Match& match, const PatternMatcher& matcher, const std::optional<SearchTiles>& tiles)
{
    QString word;
    const std::uint32_t named = tiles ? namedPlaces(matcher.places(), 0, match, 0).value_or(0) : 0;
    std::array<std::uint8_t, letters::kCount + 1> left = tiles ? tiles->count : decltype(left){};
    for (int i = 0; i < match.length; ++i) {
        const unsigned char label = match.labels[i];
        const QChar letter = letters::letter(label);
        const bool open = tiles && (named & (1u << i)) == 0;
        const bool blank = open && left[label] == 0;
        if (open && !blank)
            --left[label];
        word.append(blank ? letter.toLower() : letter);
    }
    return word;
}

} // namespace

int SearchTiles::size() const
{
    int size = blanks;
    for (const std::uint8_t n : count)
        size += n;
    return size;
}

WordSearchResult searchWords(const Lexicon& lexicon, const WordQuery& query, int shownAtMost)
{
    WordSearchResult result;
    const PatternMatcher matcher(query.pattern);
    if (!matcher.fits())
        return result;
    BestMatches matches(shownAtMost);
    // Without words of the player's own each step follows one graph instead of two.
    if (const WordGraph* graph = lexicon.germanWordsAlone())
        Walk<WordGraph>(*graph, matcher, query.tiles, matches).run();
    else
        Walk<Lexicon>(lexicon, matcher, query.tiles, matches).run();

    result.matches = matches.count();
    result.allTilesMatches = matches.allTilesCount();
    for (const Match& match : matches.takeInOrder())
        result.shown.push_back(
            {spelled(match, matcher, query.tiles), match.points, match.allTiles});
    return result;
}
