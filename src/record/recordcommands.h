// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/player.h"
#include "record/turn.h"

#include <QString>

struct Murmex;
struct Platform;

// The commands of menu "Spiel" that enter turns into the record, and what every entry does to
// the game: a turn passes the turn on and the rack starts afresh; a turn that ends the game
// closes it.

void enterEntry(Murmex& m, Platform& platform, const Entry& entry);

// The bag is empty and the last move emptied its player's rack (for a move laid from the bag,
// the bag alone says so), or six turns in a row gave no points, or the racks were counted.
bool gameOver(const Murmex& m);
// Only a game with a turn and without its racks counted can be ended.
bool canEndGame(const Murmex& m);

// "Tauschen": the tiles put back from the rack into the bag since the last turn.
void tauschen_Click(Murmex& m, Platform& platform);
// "Passen".
void passen_Click(Murmex& m, Platform& platform);
// "Spielende": asked first, then the racks are counted.
void spielende_Click(Murmex& m, Platform& platform);

// The players may be renamed at any time; who sits where and who begins only before the
// first turn, or the turns would change hands.
bool seatingFixed(const Murmex& m);
void setPlayers(Murmex& m, const Players& players);

// "Am Zug: Anna", or "Spielende".
QString atTurnText(const Murmex& m);
