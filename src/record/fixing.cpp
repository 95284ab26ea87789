// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/fixing.h"

#include "model/murmex.h"
#include "model/statestring.h"
#include "record/recordcommands.h"
#include "scoring/faulttext.h"
#include "scoring/rechnen.h"
#include "tiles/tilesinplay.h"
#include "tiles/turntiles.h"

namespace {

Situation laidTiles(const Murmex& m)
{
    Situation situation;
    for (int q = 1; q <= board::kSquareCount; ++q)
        if (showsMovableTile(m.a[q]))
            situation.tiles.append({q, state::letter(m.a[q].state)});
    return situation;
}

} // namespace

Fixing fixingOf(const Murmex& m)
{
    if (movableTilesOnBoard(m) == 0)
        return {};
    if (gameOver(m))
        return {laidTiles(m), {}};
    // Tiles come from the bag only while a game situation is laid.
    const bool fromRack = !m.spielsituationShown;
    const MoveScore score = scoreMove(m);
    if (score.fault != MoveScore::Fault::None)
        return {laidTiles(m), fromRack ? whyNoMove(score.fault) : QString()};
    return {
        Turn{score.placement(), fromRack ? std::optional(turntiles::rackBefore(m)) : std::nullopt},
        {}};
}
