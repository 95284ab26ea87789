// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/cellpointer.h"

#include "model/murmex.h"
#include "tiles/tilesinplay.h"

namespace {

// Text2 shows the state as a side effect. The answer comes from the state string alone, not from
// the picture.
bool showState(Murmex& m, const Cell& cell)
{
    m.Text2.setText(cell.state);
    return carriesMovableTile(cell.state);
}

} // namespace

bool a_MouseMove(Murmex& m, int q)
{
    return showState(m, m.a[q]);
}

bool bb_MouseMove(Murmex& m, int slot)
{
    return showState(m, m.bb[slot]);
}

bool s_MouseMove(Murmex& m, int cell)
{
    return showState(m, m.s[cell]);
}
