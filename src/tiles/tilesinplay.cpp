// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/tilesinplay.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/statestring.h"

#include <algorithm>

// Needs the picture as well as the state, unlike carriesMovableTile, which looks at the state
// string alone.
bool showsMovableTile(const Cell& cell)
{
    return cell.showsPicture() && state::isMovable(cell.state);
}

bool carriesMovableTile(const QString& state)
{
    return state::holdsTile(state) && state::isMovable(state);
}

int movableTilesOnBoard(const Murmex& m)
{
    // Starts after element 0 because board squares are numbered from 1.
    return int(std::count_if(m.a.begin() + 1, m.a.end(), showsMovableTile));
}

// For example, 3 movable tiles on the board and 4 pictures on the rack give 7, which equals
// kTilesPerPlayer.
int tilesInPlay(const Murmex& m)
{
    return movableTilesOnBoard(m)
        + int(std::count_if(
            m.bb.begin(), m.bb.end(), [](const Cell& slot) { return slot.showsPicture(); }));
}
