// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamesnapshot.h"
#include "tiles/typing.h"

#include <deque>
#include <optional>

struct Murmex;

// The undo history: the game as it was after each of the last player actions. Every action
// is framed by begin and commit; one that changed nothing is no step. A new or loaded game
// starts a fresh history; saving leaves it alone. The typing cursor goes with each step, so
// that the next letter after an undo lands where the undone one had: it is no part of the
// game, and moving it alone makes no step.
class History
{
public:
    static constexpr int kSteps = 200;

    // A press that may become a drag begins the action that its drop ends; a second begin
    // before the commit keeps the first.
    void begin(const Murmex& m, const Typing& cursor);
    void commit(const Murmex& m, const Typing& cursor);

    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current + 1 < m_states.size(); }
    // Back to the game before the last step, or on to the game after the next one; the board
    // counts as unsaved. The cursor becomes what it was before the step undone, or after the
    // step redone.
    void undo(Murmex& m, Typing& cursor);
    void redo(Murmex& m, Typing& cursor);

private:
    // The cursors are those of the step that led to the game.
    struct State
    {
        GameSnapshot game;
        Typing cursorBefore;
        Typing cursorAfter;
    };

    void restartIfNewGame(const Murmex& m);
    void go(Murmex& m, std::size_t state);

    std::deque<State> m_states;
    std::size_t m_current = 0;
    std::optional<GameSnapshot> m_before;
    Typing m_cursorBefore;
    int m_game = -1;
};
