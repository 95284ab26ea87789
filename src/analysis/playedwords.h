// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QStringList>

struct Position;

// The words a placement forms on the board it was laid on: the word along its line, then the
// word across each tile it lays, each of two letters or more, in capitals (a blank as the
// letter it stands for).
QStringList playedWords(const Position& before, const Placement& placement);
