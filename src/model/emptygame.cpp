// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/emptygame.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/originalwerte.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "model/windowtitle.h"

void emptyGameReset(Murmex& m)
{
    m.punkte.setText(QStringLiteral("0"));
    // originalwerte runs before the board loop because each empty square's state string is built
    // from the letterFactor and wordFactor it sets.
    originalwerte(m);
    for (int i = 1; i <= board::kSquareCount; ++i)
        m.a[i] = {state::emptySquare(i, m.letterFactor[i], m.wordFactor[i]), Picture()};
    for (Cell& slot : m.bb)
        slot = {state::kEmptyCell.toString(), Picture()};
    m.clearWordLists();
    // Each bag cell s[n] becomes a copy of original cell o[n]; s[0] is left as it is.
    for (int i = 1; i <= tiles::kTileCount; ++i)
        m.s[i] = m.o[i];
    m.gelegt.clear();
    m.Ergebnisliste.clear();
    m.ergebnis_sortiert.clear();
    // The title is cut back to its base length, dropping whatever was appended to it.
    m.title = m.title.left(title::kBaseLength);
    m.clearTops();
    // The players stay for the next game; its record starts empty.
    m.record = GameRecord(m.record.players());
    m.putBack.clear();
    m.drawnInTurn.clear();
    // The counter goes up last, so a reset counts as a new game begun.
    ++m.gamesBegun;
}
