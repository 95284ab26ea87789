// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

struct Murmex;

// What the rack gave and took since the last turn, so that a turn knows the rack it was
// played from and the tiles it exchanged.
namespace turntiles {

void notePutBack(Murmex& m, int tile);
// Counts only once the turn's move has begun; the tiles drawn before belong to its rack.
void noteDrawn(Murmex& m, int tile);
// A turn was entered: the next one starts from the rack as it is.
void clear(Murmex& m);

// The rack the move is played from: the rack without the tiles drawn since it began, with the
// tiles laid on the board and those put back into the bag. Nothing when it held no tile,
// or more than a player holds.
std::optional<QString> rackBefore(const Murmex& m);
// The tiles put back that are still in the bag, a blank as "_".
QString exchanged(const Murmex& m);

} // namespace turntiles
