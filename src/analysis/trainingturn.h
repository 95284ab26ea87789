// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QStringList>

#include <optional>

class Lexicon;
struct Position;

// A training turn resolved: the top move of the position against the best move the player
// kept in the result list.
struct TrainingTurn
{
    // The best move of the search, best first as the suggestions are ordered.
    Placement top;
    // The kept line with the most points that is a move of this rack on this board, with the
    // points the search gives it; nothing when no kept line is one.
    std::optional<Placement> player;
    // Kept lines that are no move here (not laid from this rack, not joined to the board, or a
    // word the lexicon does not know): they count nothing.
    QStringList notMoves;

    int playerPoints() const { return player ? player->points : 0; }
    int percent() const;
};

// Nothing when the rack has no move on the board.
std::optional<TrainingTurn> trainingTurn(
    const Position& position, const QStringList& keptLines, const Lexicon& lexicon);

// Points of the top in per cent, rounded; a top of no points is reached by any.
int percentOf(int points, int top);

// "Top: 36 QUARK H4 - H8 · Dein Zug: 24 QUARK H4 - H8 (67 %)", with a line on the kept lines
// that counted nothing.
QString trainingTurnText(const TrainingTurn& turn);
// "Dein Zug: 24 QUARK H4 - H8 (67 % des Tops)", as the record notes it beside the top.
QString playerMoveNote(const TrainingTurn& turn);
