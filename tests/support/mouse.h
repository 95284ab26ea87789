// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/murmex.h"
#include "platform/platform.h"
#include "tiles/cellevents.h"

// The mouse on the cells, through the same entries as the window's.
namespace mouse {

// The cell gets the focus before the press reaches it.
inline bool press(Murmex& m, CellRef cell)
{
    cellFocused(m, cell);
    return cellPressed(m, cell);
}

inline void drag(Murmex& m, Platform& platform, CellRef from, CellRef to)
{
    press(m, from);
    cellDropped(m, platform, to, from);
}

} // namespace mouse
