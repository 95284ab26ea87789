// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Racks and left-over tiles are written as their letters, a blank as "?".
inline constexpr QChar kRackBlank = u'?';

// A player's turn: a placement, an exchange or a pass, played by the player at turn. The
// points of a placement are taken as rechnen gave them.
struct Turn
{
    Move move;
    // The rack before the move, laid tiles included; unknown for a move laid from the bag.
    std::optional<QString> rack;
    // One line said of the turn, such as the move a training player kept; empty for none.
    QString note = {};

    friend bool operator==(const Turn&, const Turn&) = default;
};

struct FixedTile
{
    int square = 0;
    // Capitals; a blank's letter in lower case.
    QChar letter;

    friend bool operator==(const FixedTile&, const FixedTile&) = default;
};

// Tiles fixed on the board that form no move of anybody's, such as a position laid from the
// bag: no player's, no turn.
struct Situation
{
    QList<FixedTile> tiles;

    friend bool operator==(const Situation&, const Situation&) = default;
};

// What the tiles left on the racks count at the end: the player's own tiles lost, or the
// others' tiles gained by the player who went out.
struct RackPoints
{
    int player = 0;
    QString letters;
    int points = 0;

    friend bool operator==(const RackPoints&, const RackPoints&) = default;
};

// Points that other programs book outside a turn: a move taken back after a challenge, the
// bonus for a challenged word that stood, a penalty for overtime. None of them is a turn.
struct Adjustment
{
    enum class Kind { Withdrawn, ChallengeBonus, TimePenalty };

    int player = 0;
    Kind kind = Kind::Withdrawn;
    std::optional<QString> rack;
    int points = 0;

    friend bool operator==(const Adjustment&, const Adjustment&) = default;
};

using Entry = std::variant<Turn, Situation, RackPoints, Adjustment>;

int pointsOf(const Turn& turn);
int pointsOf(const Entry& entry);
// What the letters count, a blank nothing.
int valueOfLetters(const QString& letters);
