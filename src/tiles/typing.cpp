// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/typing.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "platform/platform.h"
#include "tiles/cellevents.h"
#include "tiles/laymove.h"
#include "tiles/tilesinplay.h"

#include <optional>

namespace {

// The cells a typed letter may come from, in the order they are searched.
std::vector<CellRef> supply(const Murmex& m)
{
    // While the bag is hidden, letters come only from the rack; otherwise they come only from the
    // bag.
    std::vector<CellRef> cells;
    if (m.bagHidden) {
        for (int slot = 0; slot < int(m.bb.size()); ++slot)
            cells.push_back(CellRef::rack(slot));
    } else {
        // Bag cells are numbered from 1, so element 0 is skipped.
        for (int n = 1; n < int(m.s.size()); ++n)
            cells.push_back(CellRef::bag(n));
    }
    return cells;
}

// letter arrives in upper case. With blank set, the search for a matching letter tile is skipped
// and only blanks are tried.
std::optional<CellRef> sourceFor(const Murmex& m, QChar letter, bool blank)
{
    const std::vector<CellRef> cells = supply(m);
    if (!blank) {
        for (CellRef cell : cells) {
            const Cell& c = cellAt(m, cell);
            if (c.showsPicture() && !state::isBlank(c.state) && state::letter(c.state) == letter)
                return cell;
        }
    }
    // A blank that already bears another letter does not stand for this one.
    for (CellRef cell : cells) {
        const Cell& c = cellAt(m, cell);
        const QChar bears = state::letter(c.state);
        if (c.showsPicture() && state::isBlank(c.state)
            && (bears == u'_' || bears == letter.toLower()))
            return cell;
    }
    return std::nullopt;
}

// True only while the square shows a movable tile with the same tile number and its source cell is
// still empty. Any later move of that tile, or a tile put into the source cell, makes it false.
bool stillTyped(const Murmex& m, int square, CellRef source, int tile)
{
    const Cell& onBoard = m.a[square];
    return showsMovableTile(onBoard) && state::tileNumber(onBoard.state) == tile
        && !cellAt(m, source).showsPicture();
}

} // namespace

// Clicks on other areas and on squares that show a tile are ignored. Clicking the cursor's own
// square again switches the direction; a new square starts across and forgets the typed tiles, so
// backspace can no longer take them back.
void Typing::clickCell(const Murmex& m, CellRef cell)
{
    if (cell.area != CellRef::Area::Board)
        return;
    const int q = cell.index;
    if (m.a[q].showsPicture())
        return;
    if (q == m_square) {
        m_direction = m_direction == Direction::Across ? Direction::Down : Direction::Across;
        return;
    }
    m_square = q;
    m_direction = Direction::Across;
    m_typed.clear();
}

// m_square == 0 means there is no cursor. At an edge of the board the arrow leaves the cursor
// where it is.
void Typing::move(Arrow arrow)
{
    if (m_square == 0)
        return;
    const int row = board::rowOf(m_square);
    const int column = board::columnOf(m_square);
    switch (arrow) {
    case Arrow::Left:
        if (column > 1)
            --m_square;
        break;
    case Arrow::Right:
        if (column < board::kRowLength)
            ++m_square;
        break;
    case Arrow::Up:
        if (row > 1)
            m_square -= board::kRowLength;
        break;
    case Arrow::Down:
        if (row < board::kRowLength)
            m_square += board::kRowLength;
        break;
    }
}

void Typing::remove()
{
    m_square = 0;
    m_typed.clear();
}

// Returns 0 at the last column when going across, or at the last row when going down, and 0 means
// there is no next square.
int Typing::next(int q) const
{
    if (m_direction == Direction::Across)
        return board::columnOf(q) < board::kRowLength ? q + 1 : 0;
    return board::rowOf(q) < board::kRowLength ? q + board::kRowLength : 0;
}

// The search uses the capital, but layTile is given the letter as typed, and a blank takes that
// letter.
void Typing::typeLetter(Murmex& m, Platform& platform, QChar letter, bool blank)
{
    if (m_square == 0 || !tiles::isTileLetter(letter))
        return;
    const std::optional<CellRef> source = sourceFor(m, letter.toUpper(), blank);
    if (!source) {
        platform.sound.beep();
        return;
    }
    // The tile number has to be read before laying, because the drop empties the source cell.
    const int tile = state::tileNumber(cellAt(m, *source).state);
    // A blank stands for the letter typed.
    layTile(m, platform, *source, m_square, letter);
    // A refused drop leaves the tile on its source, so nothing is recorded and the cursor stays.
    if (!stillTyped(m, m_square, *source, tile))
        return;
    m_typed.push_back({m_square, *source, tile});
    // Skips squares that already show a tile; at the board's edge the cursor stays on the square
    // just filled.
    int ahead = next(m_square);
    while (ahead != 0 && m.a[ahead].showsPicture())
        ahead = next(ahead);
    if (ahead != 0)
        m_square = ahead;
}

void Typing::backspace(Murmex& m, Platform& platform)
{
    // Tiles moved since by the mouse or by an undo are no longer the player's to take back.
    while (!m_typed.empty()
        && !stillTyped(m, m_typed.back().square, m_typed.back().source, m_typed.back().tile))
        m_typed.pop_back();
    if (m_typed.empty()) {
        platform.sound.beep();
        return;
    }
    // The last tile still in place goes back: the board square gets the press, which books the
    // tile as taken up, and the drop goes to its source cell.
    const Typed last = m_typed.back();
    m_typed.pop_back();
    const CellRef square = CellRef::board(last.square);
    cellFocused(m, square);
    cellPressed(m, square);
    // cellDropped takes the target first, so here the source cell is the target and the board
    // square is where the tile comes from.
    cellDropped(m, platform, last.source, square);
    // The cursor returns to the freed square, so the next letter typed goes there.
    m_square = last.square;
}
