// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "platform/platform.h"
#include "record/recordcommands.h"
#include "support/boardfixture.h"
#include "tiles/cellref.h"
#include "tiles/laymove.h"
#include "tiles/turncommands.h"

// A game whose record and board agree because every entry was fixed or passed through the
// handlers, for the benchmarks that need a record of some length behind the board.
namespace fixture {

// The squares the tiles of such a game go to, one after another: row H from the centre to the
// right, then to the left, then rows G, I, F and J from left to right, each tile beside one
// fixed before.
inline int snakeSquare(int i)
{
    constexpr int kRows[] = {8, 7, 9, 6, 10, 5, 11};
    const int row = kRows[i / board::kRowLength];
    const int step = i % board::kRowLength;
    if (row != 8)
        return board::squareAt(row, 1 + step);
    return board::squareAt(row, step < 8 ? 8 + step : 15 - step);
}

// Another tile from the bag, never a blank, which would ask for its letter.
inline void drawOntoRack(Murmex& m, int slot)
{
    QChar letter = u'E';
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        if (m.s[n].showsPicture() && tiles::letterOf(n) != u'_') {
            letter = tiles::letterOf(n);
            break;
        }
    }
    putOnRack(m, slot, letter);
}

// Anna and Bert play moves along the snake, the first across the centre with two tiles, every
// later one a tile; after every two moves a pass. Returns the number of tiles laid.
inline int playRecordedGame(Murmex& m, Platform& platform, int entries)
{
    setPlayers(m, Players::named({QStringLiteral("Anna"), QStringLiteral("Bert")}));
    int laid = 0;
    for (int i = 0; m.record.entries().size() < entries; ++i) {
        if (i % 3 == 2) {
            passen_Click(m, platform);
            continue;
        }
        const int tiles = laid == 0 ? 2 : 1;
        for (int tile = 0; tile < tiles; ++tile) {
            drawOntoRack(m, 0);
            layTile(m, platform, CellRef::rack(0), snakeSquare(laid++), QChar());
        }
        Command3_Click(m, platform);
    }
    return laid;
}

} // namespace fixture
