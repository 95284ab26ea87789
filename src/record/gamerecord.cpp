// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gamerecord.h"

GameRecord::GameRecord(Players players)
    : m_players(std::move(players))
{ }

void GameRecord::add(const Entry& entry)
{
    // Appended without checks; whose entry it is is worked out later from its place among the
    // turns.
    m_entries.append(entry);
}

int GameRecord::playerAtTurn() const
{
    // Only turns pass the turn on; situations, rack points and adjustments do not.
    const auto turns = std::count_if(m_entries.begin(), m_entries.end(),
        [](const Entry& entry) { return std::holds_alternative<Turn>(entry); });
    // Example: first player 1 of 3, after 5 turns, gives (1 + 5) % 3 = 0.
    return int((m_players.first + turns) % m_players.count());
}

std::optional<int> GameRecord::playerOf(qsizetype index) const
{
    return entryPlayers().at(index);
}

// Replays the turn order from the first player. Each turn belongs to whoever is at turn and moves
// the turn on, rack points and adjustments belong to the player they name, and anything else
// belongs to no one.
QList<std::optional<int>> GameRecord::entryPlayers() const
{
    QList<std::optional<int>> owners;
    owners.reserve(m_entries.size());
    int atTurn = m_players.first;
    for (const Entry& entry : m_entries) {
        if (std::holds_alternative<Turn>(entry)) {
            owners.append(atTurn);
            atTurn = (atTurn + 1) % m_players.count();
        } else if (const auto* rackPoints = std::get_if<RackPoints>(&entry)) {
            owners.append(rackPoints->player);
        } else if (const auto* adjustment = std::get_if<Adjustment>(&entry)) {
            owners.append(adjustment->player);
        } else {
            owners.append(std::nullopt);
        }
    }
    return owners;
}

int GameRecord::totalOf(int player) const
{
    const QList<std::optional<int>> owner = entryPlayers();
    int total = 0;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (owner.at(i) == player)
            total += pointsOf(m_entries.at(i));
    }
    return total;
}

QList<int> GameRecord::runningTotals() const
{
    const QList<std::optional<int>> owner = entryPlayers();
    // One running sum per player, so each entry gets its own player's total so far. Example: turns
    // of player A for 10, player B for 7, then player A for 5 give 10, 7, 15.
    QList<int> totals(m_players.count(), 0);
    QList<int> running;
    running.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (const std::optional<int> player = owner.at(i)) {
            totals[*player] += pointsOf(m_entries.at(i));
            running.append(totals.at(*player));
        } else {
            running.append(0);
        }
    }
    return running;
}

// Walks back from the newest entry, counting turns until one that has points and was not
// withdrawn.
int GameRecord::scorelessTurnsInARow() const
{
    int count = 0;
    // A move taken back scored nothing, whatever its line says.
    bool takenBack = false;
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (const auto* adjustment = std::get_if<Adjustment>(&*entry)) {
            // Seen backward, a withdrawal comes before the turn it follows, so the flag makes that
            // nearest earlier turn count as scoreless.
            takenBack = takenBack || adjustment->kind == Adjustment::Kind::Withdrawn;
        } else if (const auto* turn = std::get_if<Turn>(&*entry)) {
            if (pointsOf(*turn) != 0 && !takenBack)
                break;
            ++count;
            // Reset after each turn, so a withdrawal affects only one turn. Rack points and
            // situations leave both the count and the flag as they are.
            takenBack = false;
        }
    }
    return count;
}
