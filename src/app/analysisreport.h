// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/gameanalysis.h"

#include <QString>

#include <vector>

class GameRecord;

// What "murmex --analyse" prints, columns parted by tabs. First a line per turn: "Zug", its
// number among the turns, the player, the move played and the best move as result lines
// (" 10 HAUS H8 - H11", "Tausch: AB?", "Passe"), the rank of the move played and the points
// it missed. Then a line per player: "Spieler", the name, the points played, the best
// points, the per cent of those, the points missed and the seven-tile moves played and
// possible ("1/3"). A turn not analysed shows "-" for the best move, its rank and its missed
// points, as does an analysed turn where no move could be laid for its best move; a player
// without best points "-" for the per cent.
QString analysisReport(const GameRecord& record, const std::vector<AnalysedTurn>& turns);
