// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"

#include <QList>
#include <QStringList>

namespace endofgame {

// Six turns in a row without points end the game.
inline constexpr int kScorelessTurnsToEnd = 6;

// Whether the game is over after the last turn of the record: six scoreless turns in a row,
// or a placement that emptied the rack of its player when the bag was empty.
bool hasEnded(const GameRecord& record, bool bagEmpty, bool rackEmptyAfterMove);

// The entries that close the game, from the tiles left on each player's rack (letters, "?"
// for a blank): each player loses what his tiles count, and the player who went out (whose
// placement was the last turn and whose rack is empty) gains what all the others lost.
// Players without tiles lose nothing and get no entry.
QList<RackPoints> rackPoints(const GameRecord& record, const QStringList& racks);

} // namespace endofgame
