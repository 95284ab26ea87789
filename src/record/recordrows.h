// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// What the "Spielverlauf" shows of a record: one row per entry, the players' totals and each
// player's running total over the entries. The window and the printout only lay them out.
namespace recordrows {

struct Row
{
    QString number; // "1", "2" …
    QString player; // empty for a situation
    QString rack; // the rack before the move, "?" for a blank; empty when unknown
    QString move; // "HAUS H8 - H11", "Tausch: AB?", "Passe", "Rest: AB" …
    QString points; // "12"; signed for what is booked outside a turn ("+5", "-3")
    QString total; // the player's total after the entry; empty for a situation

    friend bool operator==(const Row&, const Row&) = default;
};

struct PlayerTotal
{
    QString name;
    int total = 0;
    bool atTurn = false;

    friend bool operator==(const PlayerTotal&, const PlayerTotal&) = default;
};

QString moveText(const Entry& entry);
QList<Row> rows(const GameRecord& record);

// The player at turn, or nothing once the rack points closed the game.
std::optional<int> playerAtTurn(const GameRecord& record);
QList<PlayerTotal> totals(const GameRecord& record);
// "Anna 120 · Bert 95 (am Zug)".
QString totalsLine(const GameRecord& record);

// What the board beside the rows shows: "Nach Eintrag 7: Anna, HAUS H8 - H11", or for no
// entry chosen "Aktueller Stand".
QString boardCaption(const GameRecord& record, std::optional<qsizetype> entry);

// Per player his total over the entries: (0, 0) at the start, then (entry number, total)
// after each entry of his.
QList<QList<QPoint>> runningTotalsByPlayer(const GameRecord& record);

} // namespace recordrows
