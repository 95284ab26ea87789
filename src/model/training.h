// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

inline constexpr int kDefaultTrainingSeconds = 3 * 60;

// A training under way: the player against the top move of every turn, on the clock.
struct Training
{
    // The game it plays, as Murmex::gamesBegun counted it: a game begun or loaded since ends
    // it.
    int game = 0;
    // When the turn's clock began, in milliseconds of the window's steady clock.
    qint64 turnBegan = 0;
    // What the player's best kept move made in each turn resolved; the top's points are the
    // record's.
    QList<int> playerPoints;
    // The last turn resolved: the top against the player's move.
    QString lastTurn;
};
