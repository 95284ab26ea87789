// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tiles/cellref.h"

#include <QChar>

#include <vector>

struct Murmex;
struct Platform;

// Typing a word onto the board: a cursor on a square, pointing across or down. Every typed
// letter is a drop of a rack or bag tile on the cursor square, so it books, sounds and scores
// exactly as the mouse would. The cursor is shown only, never saved.
class Typing
{
public:
    enum class Direction { Across, Down };
    enum class Arrow { Left, Right, Up, Down };

    // The cursor square, 0 while there is no cursor.
    int square() const { return m_square; }
    Direction direction() const { return m_direction; }

    // A click on an empty square puts the cursor there pointing across; a click on the
    // cursor square turns it. Other cells take no cursor.
    void clickCell(const Murmex& m, CellRef cell);
    void move(Arrow arrow);
    void remove();

    // Lays a tile bearing the letter (A..Z, Ä, Ö, Ü) on the cursor square and moves the
    // cursor on past the tiles in its way. The tile comes from the rack while the bag is
    // hidden, else from the bag; a blank stands for the letter when no tile bears it, and
    // always when blank is set. No tile to lay: one beep.
    void typeLetter(Murmex& m, Platform& platform, QChar letter, bool blank);
    // The tile typed last goes back to the cell it came from; the cursor goes back onto its
    // square.
    void backspace(Murmex& m, Platform& platform);

private:
    struct Typed
    {
        int square;
        CellRef source;
        int tile;
    };

    int next(int q) const;

    int m_square = 0;
    Direction m_direction = Direction::Across;
    // The tiles typed since the cursor was put down, last at the back.
    std::vector<Typed> m_typed;
};
