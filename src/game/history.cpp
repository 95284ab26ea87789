// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history.h"

#include "model/murmex.h"

void History::restartIfNewGame(const Murmex& m)
{
    // The same game with a history already begun keeps it; otherwise the history holds only the
    // game as it stands now.
    if (m.gamesBegun == m_game && !m_states.empty())
        return;
    m_states.clear();
    // The first state has no step leading to it, so its cursors stay default.
    m_states.push_back({capture(m, nullptr), {}, {}});
    m_current = 0;
    m_before.reset();
    m_game = m.gamesBegun;
}

void History::begin(const Murmex& m, const Typing& cursor)
{
    restartIfNewGame(m);
    if (!m_before) {
        m_before = capture(m, &m_states[m_current].game);
        m_cursorBefore = cursor;
    }
}

void History::commit(const Murmex& m, const Typing& cursor)
{
    // A game begun during the action replaces the history, so the action's changes become no step
    // of the new game.
    if (m.gamesBegun != m_game) {
        restartIfNewGame(m);
        return;
    }
    if (!m_before)
        return;
    GameSnapshot before = *std::move(m_before);
    m_before.reset();
    // Sharing its strings with before keeps equal texts stored once.
    GameSnapshot after = capture(m, &before);
    if (after == before)
        return;
    // Whatever changed the game outside an action (a save drops damaged result lines) is
    // part of where this step began.
    if (!(before == m_states[m_current].game))
        m_states[m_current].game = std::move(before);
    // Any redo steps beyond the current state are lost once a new step is taken.
    m_states.erase(m_states.begin() + std::ptrdiff_t(m_current) + 1, m_states.end());
    m_states.push_back({std::move(after), m_cursorBefore, cursor});
    // At most kSteps steps plus the starting state: with 200 steps kept, the 201st drops the
    // oldest state.
    if (m_states.size() > std::size_t(kSteps) + 1)
        m_states.pop_front();
    m_current = m_states.size() - 1;
}

void History::undo(Murmex& m, Typing& cursor)
{
    if (!canUndo())
        return;
    cursor = m_states[m_current].cursorBefore;
    go(m, m_current - 1);
}

void History::redo(Murmex& m, Typing& cursor)
{
    if (!canRedo())
        return;
    go(m, m_current + 1);
    cursor = m_states[m_current].cursorAfter;
}

void History::go(Murmex& m, std::size_t state)
{
    // A begun but uncommitted action is dropped, so a later commit makes no step out of the
    // restored game.
    m_before.reset();
    m_current = state;
    restore(m, m_states[m_current].game);
    m.boardSaved = false;
}
