// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/murmex.h"

#include <QString>

#include <array>

// Everything a player action can change and an undo has to put back: board, rack, bag, the
// move's lists, the result lists, the points, the mode and the record. The typing cursor, the
// pointer's display and the option values are no part of it.
struct GameSnapshot
{
    decltype(Murmex::a) a;
    decltype(Murmex::bb) bb;
    decltype(Murmex::s) s;
    ListBox gelegt;
    decltype(Murmex::protokoll) protokoll;
    ListBox Ergebnisliste;
    ListBox ergebnis_sortiert;
    QString punkte;
    QString Top_5;
    QString Top_10;
    QString Top_20;
    bool bagHidden = true;
    bool situationAllowed = false;
    bool spielsituationShown = false;
    GameRecord record;
    QList<int> putBack;
    QList<int> drawnInTurn;

    friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

// The state strings equal to those of neighbour share its text, so that a long history holds
// each text once however often the handlers write it anew.
GameSnapshot capture(const Murmex& m, const GameSnapshot* neighbour);
void restore(Murmex& m, const GameSnapshot& snapshot);
