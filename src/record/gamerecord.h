// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/player.h"
#include "record/turn.h"

#include <QList>

#include <optional>

// The record of a game: its players and its entries in the order they happened. Whose an
// entry is, who is at turn and every total follow from the entries; nothing else is kept.
class GameRecord
{
public:
    explicit GameRecord(Players players = {});

    const Players& players() const { return m_players; }
    const QList<Entry>& entries() const { return m_entries; }

    // A turn is played by the player at turn; rack points and adjustments name their player,
    // who must be one of the players.
    void add(const Entry& entry);

    int playerAtTurn() const;
    // The player an entry belongs to; nothing for a situation.
    std::optional<int> playerOf(qsizetype index) const;
    // playerOf for every entry at once.
    QList<std::optional<int>> entryPlayers() const;
    int totalOf(int player) const;
    // For each entry the total of its player after it; 0 for a situation.
    QList<int> runningTotals() const;
    // Turns without points since the last turn with points: passes, exchanges, placements of
    // 0 points and moves taken back. Situations do not count.
    int scorelessTurnsInARow() const;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;

private:
    Players m_players;
    QList<Entry> m_entries;
};
