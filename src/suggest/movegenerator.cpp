// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/movegenerator.h"

#include "lexicon/letters.h"
#include "lexicon/lexicon.h"
#include "model/boardgeometry.h"
#include "suggest/blankplacements.h"
#include "suggest/leftparts.h"
#include "suggest/searchboard.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace {

using namespace search;

constexpr int kCentre = 7; // line and place of the centre square, counted from 0
constexpr int kBonus = 50;
constexpr std::uint32_t kAllLetters = WordGraph::kAllLetters;
constexpr unsigned kLine = (1u << kSize) - 1;

// What a tile laid on an empty square must fit into: the word it forms across the line.
struct Cross
{
    std::uint32_t allowed = kAllLetters;
    std::uint16_t points = 0; // of the tiles already in that word
    std::uint8_t length = 1; // of that word with the laid tile
};

// One direction: the moves along the grid's lines, with the words of a WordGraph or Lexicon.
template <typename Words> class Pass
{
public:
    using Node = typename Words::Node;
    // A Lexicon's node goes by reference: passed by value, its flags went through the stack
    // byte by byte and were read back as one word before the stores were done.
    using NodeArg = std::conditional_t<std::is_same_v<Node, WordGraph::Node>, Node, const Node&>;

    Pass(const Grid& grid, bool down, bool centreOpen, const Words& words, Rack& rack,
        const LeftParts<Words>& leftParts, std::vector<FoundMove>& moves)
        : m_grid(grid)
        , m_down(down)
        , m_centreOpen(centreOpen)
        , m_words(words)
        , m_rack(rack)
        , m_blanks(rack.blanks)
        , m_mostLaid(rack.mostLaid())
        , m_leftParts(leftParts)
        , m_moves(moves)
    { }

    void run()
    {
        findTilesAndAnchors();
        computeCrossChecks();
        for (m_line = 0; m_line < kSize; ++m_line)
            for (std::uint32_t rest = m_anchors[m_line]; rest != 0; rest &= rest - 1)
                searchFrom(std::countr_zero(rest));
    }

private:
    // False left of the line; bit 15 of the masks stays clear, so the right edge needs no test.
    bool tileAt(int line, int place) const
    {
        return place >= 0 && ((m_tiles[line] >> place) & 1) != 0;
    }

    // Anchors: empty squares next to a tile, or the centre of an empty board.
    void findTilesAndAnchors()
    {
        for (int line = 0; line < kSize; ++line)
            for (int place = 0; place < kSize; ++place)
                m_tiles[line] |= std::uint16_t(unsigned(m_grid[line][place].tile) << place);
        bool emptyBoard = true;
        for (int line = 0; line < kSize; ++line) {
            const unsigned here = m_tiles[line];
            const unsigned nextLines
                = (line > 0 ? m_tiles[line - 1] : 0u) | (line + 1 < kSize ? m_tiles[line + 1] : 0u);
            m_crossed[line] = std::uint16_t(nextLines & ~here);
            m_anchors[line] = std::uint16_t((nextLines | here << 1 | here >> 1) & ~here & kLine);
            emptyBoard = emptyBoard && here == 0;
        }
        if (emptyBoard)
            m_anchors[kCentre] = 1u << kCentre;
    }

    void computeCrossChecks()
    {
        const std::uint32_t candidates = m_rack.layable();
        for (int line = 0; line < kSize; ++line) {
            for (std::uint32_t crossed = m_crossed[line]; crossed != 0; crossed &= crossed - 1) {
                const int place = std::countr_zero(crossed);
                int top = line;
                while (top > 0 && m_grid[top - 1][place].tile)
                    --top;
                int bottom = line;
                while (bottom + 1 < kSize && m_grid[bottom + 1][place].tile)
                    ++bottom;
                Cross& cross = m_cross[line][place];
                cross.length = std::uint8_t(bottom - top + 1);
                cross.allowed = 0;
                Node prefix = m_words.root();
                bool open = true;
                for (int k = top; k < line && open; ++k) {
                    cross.points += m_grid[k][place].points;
                    open = m_words.follow(m_grid[k][place].label, prefix);
                }
                for (int k = line + 1; k <= bottom; ++k)
                    cross.points += m_grid[k][place].points;
                for (std::uint32_t rest = open ? candidates : 0; rest != 0; rest &= rest - 1) {
                    const auto label = std::uint8_t(std::countr_zero(rest));
                    Node node = prefix;
                    bool fits = m_words.follow(label, node);
                    for (int k = line + 1; k <= bottom && fits; ++k)
                        fits = m_words.follow(m_grid[k][place].label, node);
                    if (fits && m_words.isWord(node))
                        cross.allowed |= 1u << label;
                }
            }
        }
    }

    // Each move is searched from the first anchor it covers: what lies left of that anchor
    // is either the tiles next to it or empty squares that touch nothing. The letters on those
    // are the left parts, placed so that they end at the anchor.
    void searchFrom(int anchor)
    {
        m_anchor = anchor;
        if (tileAt(m_line, anchor - 1)) {
            int start = anchor - 1;
            while (tileAt(m_line, start - 1))
                --start;
            m_start = start;
            m_laid = 0;
            m_laidCount = 0;
            extend(start, m_words.root(), 0, 1, 0);
            return;
        }
        int reach = 0;
        const int most = m_mostLaid - 1;
        const unsigned taken = m_tiles[m_line] | m_anchors[m_line];
        while (
            reach < most && anchor - reach - 1 >= 0 && ((taken >> (anchor - reach - 1)) & 1) == 0)
            ++reach;
        const std::uint32_t fitsAnchor = m_cross[m_line][anchor].allowed;
        for (const LeftPart<Words>& part : m_leftParts.upTo(reach))
            if ((part.goesOn & fitsAnchor) != 0)
                extendLeftPart(part);
    }

    void extendLeftPart(const LeftPart<Words>& part)
    {
        m_start = m_anchor - part.length;
        int sum = 0;
        int factor = 1;
        for (int j = 0; j < part.length; ++j) {
            const Square& square = m_grid[m_line][m_start + j];
            const std::uint8_t letter = part.letters[j];
            m_letters[j] = letter;
            m_rack.take(letter);
            if (!(letter & FoundMove::kBlankBit))
                sum += m_rack.value[letter] * square.letterFactor;
            factor *= square.wordFactor;
        }
        m_laid = std::uint16_t((1u << part.length) - 1);
        m_laidCount = part.length;
        extend(m_anchor, part.node, sum, factor, 0);
        for (int j = 0; j < part.length; ++j)
            m_rack.putBack(part.letters[j]);
    }

    // sum: the word's letter points; factor: its word multiplier; crossPoints: the words
    // across the line already complete.
    void extend(int place, NodeArg node, int sum, int factor, int crossPoints)
    {
        if (tileAt(m_line, place)) {
            extendThroughTiles(place, node, sum, factor, crossPoints);
            return;
        }
        if (place > m_anchor && m_words.isWord(node))
            record(place, sum * factor + crossPoints, factor);
        if (place == kSize || m_laidCount == m_mostLaid)
            return;

        const Square& square = m_grid[m_line][place];
        const Cross& cross = m_cross[m_line][place];
        const bool formsCross = cross.length > 1;
        const int wordFactor = factor * square.wordFactor;
        std::uint32_t rest = cross.allowed & m_rack.layable() & m_words.nextLetters(node);
        if (rest != 0)
            m_words.prefetchChildren(node); // each step below reads its child's record first
        const int i = place - m_start;
        m_laid |= std::uint16_t(1u << i);
        ++m_laidCount;
        for (; rest != 0; rest &= rest - 1) {
            const auto label = std::uint8_t(std::countr_zero(rest));
            const Node next = m_words.child(node, label);
            // A blank only once the letter's tiles are used up; the word's other moves with
            // blanks are added when it is recorded.
            const std::uint8_t letter = m_rack.lay(label);
            const int points
                = letter & FoundMove::kBlankBit ? 0 : m_rack.value[label] * square.letterFactor;
            m_letters[i] = letter;
            extend(place + 1, next, sum + points, wordFactor,
                formsCross ? crossPoints + (cross.points + points) * square.wordFactor
                           : crossPoints);
            m_rack.putBack(letter);
        }
        m_laid &= std::uint16_t(~(1u << i));
        --m_laidCount;
    }

    // The word takes the letters of the tiles from `place` on as they lie.
    void extendThroughTiles(int place, Node node, int sum, int factor, int crossPoints)
    {
        for (; tileAt(m_line, place); ++place) {
            const Square& square = m_grid[m_line][place];
            if (!m_words.follow(square.label, node))
                return;
            m_letters[place - m_start]
                = square.blank ? square.label | FoundMove::kBlankBit : square.label;
            sum += square.points;
        }
        extend(place, node, sum, factor, crossPoints);
    }

    // The letters before `end` are a word. points: with the blanks where the search laid them;
    // factor: the main word's multiplier.
    void record(int end, int points, int factor)
    {
        const int length = end - m_start;
        // A single tile is listed with the longer of its two words, a tie with the one across.
        if (m_laidCount == 1) {
            const int crossLength = m_cross[m_line][m_anchor].length;
            if (length < 2 || length < crossLength || (length == crossLength && m_down))
                return;
        }
        if (m_centreOpen && !(m_line == kCentre && m_start <= kCentre && end > kCentre))
            return;
        FoundMove move;
        move.first = std::uint8_t(m_down ? board::squareAt(m_start + 1, m_line + 1)
                                         : board::squareAt(m_line + 1, m_start + 1));
        move.length = std::uint8_t(length);
        move.laidCount = std::uint8_t(m_laidCount);
        move.down = m_down;
        std::copy_n(m_letters.begin(), length, move.letters.begin());
        move.laid = m_laid;
        move.score = points + (m_laidCount == kMaxLaid ? kBonus : 0);
        if (m_blanks == 0) {
            m_moves.push_back(move);
            return;
        }
        // What a tile adds over a blank: its points in the main word and in its word across.
        std::array<int, kSize> tileWorth{};
        for (std::uint32_t rest = m_laid; rest != 0; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            const Square& square = m_grid[m_line][m_start + i];
            const Cross& cross = m_cross[m_line][m_start + i];
            const int label = m_letters[i] & ~FoundMove::kBlankBit;
            tileWorth[i] = m_rack.value[label] * square.letterFactor
                * (factor + (cross.length > 1 ? square.wordFactor : 0));
        }
        addBlankPlacements(move, tileWorth, m_blanks, m_moves);
    }

    const Grid& m_grid;
    const bool m_down;
    const bool m_centreOpen;
    const Words& m_words;
    Rack& m_rack;
    const int m_blanks; // on the rack
    const int m_mostLaid;
    const LeftParts<Words>& m_leftParts;
    std::vector<FoundMove>& m_moves;
    std::array<std::array<Cross, kSize>, kSize> m_cross{};
    // By line, bit p for place p.
    std::array<std::uint16_t, kSize> m_tiles{};
    std::array<std::uint16_t, kSize> m_anchors{};
    std::array<std::uint16_t, kSize> m_crossed{}; // empty squares with a tile across the line

    int m_line = 0;
    int m_anchor = 0;
    int m_start = 0;
    std::uint16_t m_laid = 0;
    int m_laidCount = 0;
    std::array<std::uint8_t, kSize> m_letters{};
};

template <typename Words>
void searchBothWays(
    const Grid& across, Rack& rack, const Words& words, std::vector<FoundMove>& moves)
{
    // rechnen counts no move while the centre stays empty.
    const bool centreOpen = !across[kCentre][kCentre].tile;
    const LeftParts<Words> leftParts(words, rack, rack.mostLaid() - 1);
    Pass<Words>(across, false, centreOpen, words, rack, leftParts, moves).run();
    Pass<Words>(transposed(across), true, centreOpen, words, rack, leftParts, moves).run();
}

} // namespace

std::vector<FoundMove> findMoves(const Position& position, const Lexicon& lexicon)
{
    std::vector<FoundMove> moves;
    Rack rack = readRack(position);
    if (rack.size == 0)
        return moves;
    const Grid across = readBoard(position);
    // Without words of the player's own each step follows one graph instead of two.
    if (const WordGraph* graph = lexicon.germanWordsAlone())
        searchBothWays(across, rack, *graph, moves);
    else
        searchBothWays(across, rack, lexicon, moves);
    return moves;
}
