// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/bagcommands.h"

#include "model/murmex.h"
#include "model/tileset.h"
#include "platform/platform.h"
#include "scoring/rechnen.h"
#include "tiles/cellmoves.h"
#include "tiles/tilesinplay.h"
#include "tiles/turncommands.h"

#include <QList>

#include <algorithm>

namespace {

// With the option set, the tiles are fixed without a question; with no movable tile on the board,
// nothing is asked and nothing is fixed.
bool fixOnHiding(const Murmex& m, Platform& platform)
{
    if (m.Option1.isSelected(option::kFixSituationAtOnce))
        return true;
    if (movableTilesOnBoard(m) == 0)
        return false;
    return platform.messages.askYesNo(kAchtung.toString(),
        QStringLiteral("Sollen die gelegten Buchstaben jetzt fixiert werden?"),
        MessageBoxes::Icon::Question);
}

// Cells 1 to kTileCount that still show a movable tile are the ones a draw can take.
QList<int> bagCellsWithTiles(const Murmex& m)
{
    QList<int> cells;
    for (int n = 1; n <= tiles::kTileCount; ++n)
        if (showsMovableTile(m.s[n]))
            cells.append(n);
    return cells;
}

} // namespace

void Command2_Click(Murmex& m, Platform& platform)
{
    // Showing the bag only flips the flag; scoring waits until it is hidden again.
    if (m.bagHidden) {
        m.bagHidden = false;
        return;
    }
    if (fixOnHiding(m, platform)) {
        m.situationAllowed = false;
        Command3_Click(m, platform);
    }
    m.bagHidden = true;
    m.spielsituationShown = false;
    // Moves made while the bag was shown were not scored; the points are shown again now.
    rechnen(m);
}

void Command9_Click(Murmex& m, Platform& platform)
{
    platform.random.seedFromClock();
    // Cells and slot are read again on each round, since every bagToRack empties one cell and
    // fills one slot.
    while (tilesInPlay(m) < kTilesPerPlayer) {
        const QList<int> cells = bagCellsWithTiles(m);
        const std::optional<int> slot = firstFreeSlot(m);
        if (cells.isEmpty() || !slot)
            return;
        // For a uniform value u below 1, this gives 1 to size: with 4 cells and u = 0.6, 3.4
        // truncates to 3 and picks cells[2]. The clamp keeps u = 1 from giving 5.
        const int r = int(cells.size() * platform.random.uniform() + 1);
        bagToRack(m, cells[std::clamp(r, 1, int(cells.size())) - 1], *slot);
        m.boardSaved = false;
    }
}
