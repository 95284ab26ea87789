// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/player.h"

#include <optional>

class QWidget;

// "Spieler…": one to four names and who begins. Once the seating is fixed, the names can
// only be changed. Nothing when the player cancels.
std::optional<Players> askPlayers(QWidget* parent, const Players& current, bool seatingFixed);
