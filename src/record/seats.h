// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"

#include <optional>

struct Murmex;

// The player whose rack is the one at the board: who played the last turn from a known rack;
// before any, the first player named.
int playerAtBoard(const GameRecord& record);
// The player of the last turn when it was a move that emptied the rack with the bag empty:
// the rack at the board, or for a move laid from the bag, the bag itself.
std::optional<int> playerWhoWentOut(const Murmex& m);
