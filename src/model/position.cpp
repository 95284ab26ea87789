// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/position.h"

#include "model/murmex.h"
#include "model/statestring.h"

// Walks squares 1..kSquareCount, leaving [0] at its defaults. A square holding a tile gets its
// letter and points and keeps factors 1 and 1; an empty one gets only its multipliers.
Position positionOf(const Murmex& m)
{
    Position position;
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const QString& text = m.a[n].state;
        Position::Square& square = position.board[n];
        if (state::holdsTile(text)) {
            // The fields as rechnen reads them; a damaged state string gives 0 like there.
            square.letter = state::letter(text);
            square.points = state::points(text);
        } else {
            square.letterFactor = state::letterFactor(text);
            square.wordFactor = state::wordFactor(text);
        }
    }
    // Empty rack slots are skipped, so the rack's size is the number of tiles on it, not of slots.
    for (const Cell& slot : m.bb) {
        if (!state::holdsTile(slot.state))
            continue;
        if (state::isBlank(slot.state))
            position.rack.push_back({QChar(), 0});
        else
            position.rack.push_back({state::letter(slot.state), state::points(slot.state)});
    }
    return position;
}

Position positionBeforeTheMove(const Murmex& m)
{
    Position position = positionOf(m);
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const QString& text = m.a[n].state;
        if (!state::holdsTile(text) || !state::isMovable(text))
            continue;
        Position::Square& square = position.board[n];
        // A blank goes back with a null letter and drops the letter it was given; its points read
        // 0 from "00".
        position.rack.push_back({state::isBlank(text) ? QChar() : square.letter, square.points});
        square = {QChar(), 0, state::letterFactor(text), state::wordFactor(text)};
    }
    return position;
}
