// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/cellref.h"

#include "model/murmex.h"

#include <utility>

// at() throws std::out_of_range for an index outside the cells of the area. The Bag case falls
// through to the lookup in s.
const Cell& cellAt(const Murmex& m, CellRef ref)
{
    switch (ref.area) {
    case CellRef::Area::Board:
        return m.a.at(ref.index);
    case CellRef::Area::Rack:
        return m.bb.at(ref.index);
    case CellRef::Area::Bag:
        break;
    }
    return m.s.at(ref.index);
}

Cell& cellAt(Murmex& m, CellRef ref)
{
    // m is not const here, so dropping const from the cell that the const overload found gives a
    // cell that can be changed.
    return const_cast<Cell&>(cellAt(std::as_const(m), ref));
}
