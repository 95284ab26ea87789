// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/rechnen.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/placedline.h"
#include "model/statestring.h"
#include "scoring/wordscan.h"

namespace {

enum class Kind { None, Single, Horizontal, Vertical };

using Fault = MoveScore::Fault;

constexpr int kBonusTiles = 7;
constexpr int kBonus = 50;

// The word lists as protokoll(0..7) keeps them, beside the score they give.
struct Scan
{
    Scan() { lists.fill(ListBox(ListBox::Order::Sorted)); }

    decltype(Murmex::protokoll) lists;
    MoveScore score;
};

int squareOf(const QString& line)
{
    return state::squareNumber(placed::stateOf(line));
}

Kind kindOf(const ListBox& gelegt)
{
    if (gelegt.count() == 1)
        return Kind::Single;
    if (gelegt.count() < 2)
        return Kind::None;
    const int first = squareOf(gelegt.line(0));
    const int second = squareOf(gelegt.line(1));
    if ((second - first) % board::kRowLength == 0)
        return Kind::Vertical;
    if (second >= board::rowStart(first) && second <= board::rowEnd(first))
        return Kind::Horizontal;
    return Kind::None;
}

// The main word must run without gaps; a row must not run on into the next one.
Fault lineFault(const ListBox& word, Kind kind)
{
    if (kind != Kind::Horizontal && kind != Kind::Vertical)
        return Fault::None;
    const bool across = kind == Kind::Horizontal;
    const int first = squareOf(word.line(0));
    bool gap = false;
    for (int k = 1; k < word.count(); ++k) {
        const int square = squareOf(word.line(k));
        const bool inLine = across ? board::rowOf(square) == board::rowOf(first)
                                   : board::columnOf(square) == board::columnOf(first);
        if (!inLine)
            return Fault::NotInLine;
        gap = gap || square - squareOf(word.line(k - 1)) != (across ? 1 : board::kRowLength);
    }
    return gap ? Fault::Gap : Fault::None;
}

// Only tiles laid in this move carry multipliers; a fixed tile's square reads "1 1".
int wordScore(const ListBox& word)
{
    if (word.count() < 2)
        return 0;
    int sum = 0;
    int factor = 1;
    for (const QString& line : word.lines()) {
        const QStringView tile = placed::stateOf(line);
        sum += state::points(tile) * state::letterFactor(tile);
        factor *= state::wordFactor(tile);
    }
    return sum * factor;
}

// The first move needs no contact: there is nothing yet to touch.
bool isFirstMove(const Murmex& m)
{
    for (int q = 1; q <= board::kSquareCount; ++q)
        if (m.a[q].showsPicture() && state::isFixed(m.a[q].state))
            return false;
    return true;
}

ScoredWord wordOf(const ListBox& list)
{
    ScoredWord word;
    for (const QString& line : list.lines()) {
        word.letters += state::letter(placed::stateOf(line));
        word.squares.push_back(squareOf(line));
    }
    return word;
}

// Every list of two tiles or more is a word; a single tile lists the longer of its two.
void collectWords(Scan& scan, bool singleTile)
{
    const auto& lists = scan.lists;
    MoveScore& score = scan.score;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].count() < 2)
            continue;
        if (i == 1 && singleTile && lists[1].count() >= lists[0].count())
            score.listed = score.words.size();
        score.words.push_back(wordOf(lists[i]));
    }
}

// Lays the booked tiles out in the lists: each one's cross word in a list of its own, the
// main word in protokoll(0); a single tile's word down there, across in protokoll(1).
bool fillLists(const Murmex& m, Kind kind, Scan& scan)
{
    auto& lists = scan.lists;
    const ListBox& gelegt = m.gelegt;
    bool touches = false;
    if (kind == Kind::Single) {
        lists[0].addItem(gelegt.line(0));
        lists[1].addItem(gelegt.line(0));
        touches = addFixedNeighbours(m, squareOf(gelegt.line(0)), Axis::Row, lists[1]);
        touches
            = addFixedNeighbours(m, squareOf(gelegt.line(0)), Axis::Column, lists[0]) || touches;
    } else {
        const Axis along = kind == Kind::Horizontal ? Axis::Row : Axis::Column;
        const Axis across = kind == Kind::Horizontal ? Axis::Column : Axis::Row;
        for (int k = 0; k < gelegt.count(); ++k) {
            lists[0].addItem(gelegt.line(k));
            lists[k + 1].addItem(gelegt.line(k));
        }
        for (int k = 0; k < gelegt.count(); ++k) {
            const int square = squareOf(gelegt.line(k));
            touches = addFixedNeighbours(m, square, across, lists[k + 1]) || touches;
            touches = addFixedNeighbours(m, square, along, lists[0]) || touches;
        }
    }
    // Each laid tile reaches the fixed tiles of the main word again.
    for (int k = 0; k < gelegt.count(); ++k)
        lists[k].removeAdjacentDuplicates();
    return touches;
}

Scan scan(const Murmex& m)
{
    Scan scan;
    MoveScore& score = scan.score;
    const int laid = m.gelegt.count();
    // Seven cross-word lists: a larger move, possible after a game situation, cannot count.
    if (laid > kBonusTiles) {
        score.fault = Fault::TooManyTiles;
        return scan;
    }
    for (const QString& line : m.gelegt.lines()) {
        if (squareOf(line) < 1 || squareOf(line) > board::kSquareCount) {
            score.fault = Fault::OffBoard;
            return scan;
        }
    }
    const Kind kind = kindOf(m.gelegt);
    if (kind == Kind::None) {
        score.fault = laid == 0 ? Fault::NoTile : Fault::NotInLine;
        return scan;
    }
    const bool touches = fillLists(m, kind, scan);
    score.fault = lineFault(scan.lists[0], kind);
    if (score.fault != Fault::None)
        return scan;
    if (!touches && !isFirstMove(m)) {
        score.fault = Fault::NotConnected;
        return scan;
    }
    if (!m.a[board::kCentre].showsPicture()) {
        score.fault = Fault::CentreEmpty;
        return scan;
    }
    for (const ListBox& word : scan.lists)
        score.points += wordScore(word);
    collectWords(scan, kind == Kind::Single);
    if (score.words.empty()) {
        score.fault = Fault::NoWord;
        return scan;
    }
    // The bonus rewards a word of seven tiles, not seven tiles anywhere.
    if (laid == kBonusTiles)
        score.points += kBonus;
    return scan;
}

} // namespace

MoveScore scoreMove(const Murmex& m)
{
    return scan(m).score;
}

void rechnen(Murmex& m)
{
    if (m.spielsituationShown)
        return;
    Scan result = scan(m);
    m.protokoll = std::move(result.lists);
    m.punkte.setText(QString::number(result.score.points));
}
