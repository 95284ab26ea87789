// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamesnapshot.h"

#include "model/murmex.h"

namespace {

// Where the neighbour snapshot holds an equal state text, its QString is taken in place of the
// live one; the value is the same either way, and implicit sharing lets consecutive snapshots
// share that text's storage.
template <std::size_t N>
void copyCells(
    std::array<Cell, N>& to, const std::array<Cell, N>& from, const std::array<Cell, N>* neighbour)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Without a neighbour, or where the texts differ, the live state is used.
        const bool same = neighbour && (*neighbour)[i].state == from[i].state;
        // The picture always comes from the live cell.
        to[i] = {same ? (*neighbour)[i].state : from[i].state, from[i].picture};
    }
}

} // namespace

// neighbour may be null; the resulting snapshot has the same values with or without it.
GameSnapshot capture(const Murmex& m, const GameSnapshot* neighbour)
{
    GameSnapshot snapshot;
    copyCells(snapshot.a, m.a, neighbour ? &neighbour->a : nullptr);
    copyCells(snapshot.bb, m.bb, neighbour ? &neighbour->bb : nullptr);
    copyCells(snapshot.s, m.s, neighbour ? &neighbour->s : nullptr);
    snapshot.gelegt = m.gelegt;
    snapshot.protokoll = m.protokoll;
    snapshot.Ergebnisliste = m.Ergebnisliste;
    snapshot.ergebnis_sortiert = m.ergebnis_sortiert;
    snapshot.punkte = m.punkte.text();
    snapshot.Top_5 = m.Top_5.text();
    snapshot.Top_10 = m.Top_10.text();
    snapshot.Top_20 = m.Top_20.text();
    snapshot.bagHidden = m.bagHidden;
    snapshot.situationAllowed = m.situationAllowed;
    snapshot.spielsituationShown = m.spielsituationShown;
    // Record, put-back tiles and the turn's drawn tiles are captured with the board, so a restore
    // brings all of them back together.
    snapshot.record = m.record;
    snapshot.putBack = m.putBack;
    snapshot.drawnInTurn = m.drawnInTurn;
    return snapshot;
}

void restore(Murmex& m, const GameSnapshot& snapshot)
{
    // Whole arrays are assigned, pictures included, so board, rack and bag show exactly what was
    // captured.
    m.a = snapshot.a;
    m.bb = snapshot.bb;
    m.s = snapshot.s;
    m.gelegt = snapshot.gelegt;
    m.protokoll = snapshot.protokoll;
    m.Ergebnisliste = snapshot.Ergebnisliste;
    m.ergebnis_sortiert = snapshot.ergebnis_sortiert;
    m.punkte.setText(snapshot.punkte);
    m.Top_5.setText(snapshot.Top_5);
    m.Top_10.setText(snapshot.Top_10);
    m.Top_20.setText(snapshot.Top_20);
    m.bagHidden = snapshot.bagHidden;
    m.situationAllowed = snapshot.situationAllowed;
    m.spielsituationShown = snapshot.spielsituationShown;
    m.record = snapshot.record;
    m.putBack = snapshot.putBack;
    m.drawnInTurn = snapshot.drawnInTurn;
    // No tile is held up by a press any more.
    m.dragSourceSquare = 0;
}
