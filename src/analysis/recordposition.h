// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/position.h"

#include <QStringView>

class RecordBoard;

// The position of a past turn: the letters the record laid before it, the premiums open on
// exactly the empty squares, and the rack as the record wrote it ("?" a blank).
Position recordPosition(const RecordBoard& board, QStringView rack);
