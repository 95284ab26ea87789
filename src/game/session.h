// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/history.h"
#include "game/recovery.h"
#include "lexicon/playerlexicon.h"
#include "tiles/cellref.h"
#include "tiles/typing.h"

#include <QString>
#include <QTimer>

#include <functional>

class CompoundJudge;
class Lexicon;
struct Murmex;
struct Platform;
class Woerterbuch;

// The game being played, apart from any window: every player action passes here as one step
// of the undo history, and a second after a change the recovery file keeps the game. A window
// calls it and shows the state; a test, a recorded turn or a computer player can drive it the
// same way without one.
class Session
{
public:
    // Without a compound judge, a word the lexicon lacks is unknown.
    Session(Murmex& m, Woerterbuch& woerterbuch, const QString& programDirectory,
        QString fallbackLocation, CompoundJudge* compounds = nullptr);
    // The end of the session. A game that was saved or given up (the board counts as saved)
    // ends the recovery normally, which removes its file. A game that could not be saved and
    // that the player did not give up is kept there once more; where that fails too, the file
    // keeps its last good copy. Either way the next start offers it.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Murmex& game() const { return m_m; }
    Woerterbuch& woerterbuch() const { return m_woerterbuch; }
    // Where the game goes on closing when its own file cannot be written.
    const QString& fallbackLocation() const { return m_fallbackLocation; }

    // Start-up: the first empty game, then the game a crash left behind. The actions need the
    // platform from here on.
    void start(Platform& platform);
    // A game file named on the command line, loaded right after start-up; a game restored
    // after a crash is kept instead, and the player told.
    void loadAtStart(const QString& path);

    // One player action: one undo step, however many handlers it runs.
    void act(const std::function<void()>& action);
    // The game changed outside an action; it is kept a second later like after one.
    void noteChange();

    // Not during a training: its clock and points would not follow the board back.
    bool canUndo() const;
    bool canRedo() const;
    // Not steps themselves: they move through the steps.
    void undo();
    void redo();

    // The mouse on a cell. A press that may become a drag begins the action that its drop
    // ends; true when the tile may be dragged.
    bool press(CellRef cell);
    void click(CellRef cell, bool takenUp);
    void doubleClick(CellRef cell);
    void drop(CellRef target, CellRef source);
    void dropOutside(CellRef source);

    const Typing& typing() const { return m_typing; }
    void typeLetter(QChar letter, bool blank);
    void backspace();
    // Takes the move into the list, while that button is there to be pressed.
    void enter();
    // The cursor is shown only; moving or removing it changes no game.
    void moveCursor(Typing::Arrow arrow);
    void removeCursor();

    // The words a move is checked against: the German words and the player's own.
    const Lexicon& lexicon();
    // Once the lexicon was needed without its German words, the player is told so until
    // dismissing it; empty otherwise.
    QString lexiconNotice() const { return m_lexicon.graphNotice(); }
    void dismissLexiconNotice() { m_lexicon.dismissGraphNotice(); }
    // Judges the words the lexicon lacks; nullptr when there is none.
    CompoundJudge* compoundJudge() const { return m_compounds; }

private:
    Murmex& m_m;
    Woerterbuch& m_woerterbuch;
    QString m_programDirectory;
    QString m_fallbackLocation;
    Platform* m_platform = nullptr;
    PlayerLexicon m_lexicon;
    CompoundJudge* m_compounds;
    History m_history;
    Typing m_typing;
    Recovery m_recovery;
    bool m_restored = false;
    QTimer m_recoveryTimer;
};
