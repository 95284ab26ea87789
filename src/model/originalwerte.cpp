// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/originalwerte.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/premiumlayout.h"
#include "model/statestring.h"
#include "model/tileset.h"

void originalwerte(Murmex& m)
{
    for (int square = 1; square <= board::kSquareCount; ++square) {
        // Factors are set for squares 1..225; index 0 of both arrays is left as it was.
        const premiums::Factors factors = premiums::factorsOf(square);
        m.letterFactor[square] = factors.letter;
        m.wordFactor[square] = factors.word;
    }

    for (int n = 1; n <= tiles::kTileCount; ++n)
        m.o[n].state = QString(m.o[n].state + u' ' + state::threeDigits(n)).left(state::kLength);

    // The rack is emptied here too, so every caller gets an empty rack along with the multipliers.
    for (Cell& slot : m.bb)
        slot = {state::kEmptyCell.toString(), Picture()};
}
