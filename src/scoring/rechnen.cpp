// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/rechnen.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/placedline.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "scoring/wordscan.h"

namespace {

enum class Kind { None, Single, Horizontal, Vertical };

constexpr int kBonusTiles = 7;
constexpr int kBonus = 50;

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
bool isUnbroken(const Murmex& m, Kind kind)
{
    if (kind != Kind::Horizontal && kind != Kind::Vertical)
        return true;
    const ListBox& word = m.protokoll[0];
    const int step = kind == Kind::Vertical ? board::kRowLength : 1;
    for (int k = 1; k < word.count(); ++k)
        if (squareOf(word.line(k)) - squareOf(word.line(k - 1)) != step)
            return false;
    if (kind == Kind::Horizontal) {
        const int row = board::rowOf(squareOf(word.line(0)));
        return board::rowOf(squareOf(word.line(word.count() - 1))) == row;
    }
    return true;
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
        sum += state::value(tile).toInt() * state::letterFactor(tile);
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

} // namespace

void rechnen(Murmex& m)
{
    if (m.spielsituationShown)
        return;
    m.clearWordLists();
    m.wordFound = false;
    m.punkte.setText(QStringLiteral("0"));

    const int laid = m.gelegt.count();
    // Seven cross-word lists: a larger move, possible after a game situation, cannot count.
    if (laid > kBonusTiles)
        return;
    // A damaged game file may book squares that are not on the board.
    for (const QString& line : m.gelegt.lines())
        if (squareOf(line) < 1 || squareOf(line) > board::kSquareCount)
            return;

    const Kind kind = kindOf(m.gelegt);
    switch (kind) {
    case Kind::Single:
        m.protokoll[0].addItem(m.gelegt.line(0));
        m.protokoll[1].addItem(m.gelegt.line(0));
        waagrecht_suchen(m, 0);
        break;
    case Kind::Horizontal:
    case Kind::Vertical:
        for (int k = 0; k < laid; ++k) {
            m.protokoll[0].addItem(m.gelegt.line(k));
            m.protokoll[k + 1].addItem(m.gelegt.line(k));
        }
        for (int k = 0; k < laid; ++k)
            kind == Kind::Horizontal ? senkrecht_suchen(m, k) : waagrecht_suchen(m, k);
        kind == Kind::Horizontal ? w_suchen(m, 0) : s_suchen(m, 0);
        break;
    case Kind::None:
        break;
    }
    for (int k = 0; k < laid; ++k)
        m.protokoll[k].removeAdjacentDuplicates();
    if (!isUnbroken(m, kind))
        return;

    if (isFirstMove(m))
        m.wordFound = true;
    if (!m.wordFound || !m.a[board::kCentre].showsPicture())
        return;
    int points = 0;
    bool formsWord = false;
    for (const ListBox& word : m.protokoll) {
        points += wordScore(word);
        formsWord = formsWord || word.count() >= 2;
    }
    // The bonus rewards a word of seven tiles, not seven tiles anywhere.
    if (laid == kBonusTiles && formsWord)
        points += kBonus;
    m.punkte.setText(QString::number(points));
}

bool moveCounts(const Murmex& m)
{
    return !m.protokoll[0].isEmpty() && m.punkte.text() != u"0";
}
