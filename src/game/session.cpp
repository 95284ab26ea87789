// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session.h"

#include "dictionary/woerterbuch.h"
#include "game/startgamefile.h"
#include "game/startup.h"
#include "game/trainingcommands.h"
#include "lexicon/graphlocation.h"
#include "lists/candidatelist.h"
#include "model/murmex.h"
#include "platform/platform.h"
#include "tiles/cellevents.h"

#include <QDir>

#include <utility>

// The lexicon's graph file is found from the program directory.
Session::Session(Murmex& m, Woerterbuch& woerterbuch, const QString& programDirectory,
    QString fallbackLocation, CompoundJudge* compounds)
    : m_m(m)
    , m_woerterbuch(woerterbuch)
    , m_programDirectory(programDirectory)
    , m_fallbackLocation(std::move(fallbackLocation))
    , m_lexicon(germanGraphPath(programDirectory))
    , m_compounds(compounds)
{
    // A burst of changes is written once, and never on the way of the event that made it.
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(Recovery::kDelayMs);
    // Each timeout writes the game through the recovery, which skips the write when the file
    // already holds it.
    QObject::connect(&m_recoveryTimer, &QTimer::timeout, [this] { m_recovery.save(m_m); });
}

Session::~Session()
{
    // A session that was never started claimed no recovery file, so nothing is written or removed.
    if (!m_platform)
        return;
    // Stopping the timer keeps a pending save from firing after this last one.
    m_recoveryTimer.stop();
    // A saved or given-up game removes the recovery file; an unsaved one is written once more, so
    // the next start offers it.
    if (m_m.boardSaved)
        m_recovery.end();
    else
        m_recovery.save(m_m);
}

void Session::start(Platform& platform)
{
    m_platform = &platform;
    Form_Load(m_m, m_programDirectory, m_fallbackLocation);
    // Form_Load first, since the recovery must start after the empty game is set up.
    m_restored = m_recovery.start(m_m, platform);
}

void Session::loadAtStart(const QString& path)
{
    // The restored game is the one the player has not saved; the file is still there.
    if (m_restored) {
        m_platform->messages.inform(kAchtung.toString(),
            u"Das zuletzt bearbeitete Spiel wurde wiederhergestellt. Deshalb wurde\n"
                + QDir::toNativeSeparators(path) + u"\nnicht geladen.",
            MessageBoxes::Icon::Information);
        return;
    }
    loadGameAtStart(m_m, *m_platform, path);
}

void Session::act(const std::function<void()>& action)
{
    // Every action is framed by begin and commit, then the recovery save is scheduled; an action
    // that changed nothing still schedules one, which the recovery skips when the file already
    // holds the game.
    m_history.begin(m_m, m_typing);
    action();
    m_history.commit(m_m, m_typing);
    noteChange();
}

void Session::noteChange()
{
    // A running timer is not restarted: changes at 0, 300 and 800 ms lead to one save at 1000 ms,
    // not at 1800.
    if (m_platform && !m_recoveryTimer.isActive())
        m_recoveryTimer.start();
}

bool Session::canUndo() const
{
    // Undo and redo are refused while the training runs.
    return m_history.canUndo() && !trainingRunning(m_m);
}

bool Session::canRedo() const
{
    return m_history.canRedo() && !trainingRunning(m_m);
}

void Session::undo()
{
    if (canUndo())
        m_history.undo(m_m, m_typing);
}

void Session::redo()
{
    if (canRedo())
        m_history.redo(m_m, m_typing);
}

bool Session::press(CellRef cell)
{
    // Only begin: the click or drop that ends the press commits through act, whose own begin keeps
    // this first snapshot.
    m_history.begin(m_m, m_typing);
    return cellPressed(m_m, cell);
}

void Session::click(CellRef cell, bool takenUp)
{
    // The cell handler runs first, then the typing cursor follows the clicked cell.
    act([&] {
        cellClicked(m_m, *m_platform, cell, takenUp);
        m_typing.clickCell(m_m, cell);
    });
}

void Session::doubleClick(CellRef cell)
{
    act([&] {
        // A quick second click arrives as a double-click; on the cursor it still turns it.
        const bool onCursor = cell == CellRef::board(m_typing.square());
        cellDoubleClicked(m_m, cell);
        if (onCursor)
            m_typing.clickCell(m_m, cell);
    });
}

void Session::drop(CellRef target, CellRef source)
{
    act([&] { cellDropped(m_m, *m_platform, target, source); });
}

void Session::dropOutside(CellRef source)
{
    act([&] { cellDroppedOutside(m_m, source); });
}

void Session::typeLetter(QChar letter, bool blank)
{
    act([&] { m_typing.typeLetter(m_m, *m_platform, letter, blank); });
}

void Session::backspace()
{
    act([&] { m_typing.backspace(m_m, *m_platform); });
}

void Session::enter()
{
    act([&] {
        // Enter acts only while the bag is hidden; otherwise the action changes nothing and makes
        // no step.
        if (m_m.bagHidden)
            Command6_Click(m_m, *m_platform);
    });
}

void Session::moveCursor(Typing::Arrow arrow)
{
    // Cursor moves run outside act: they make no history step and schedule no recovery save.
    m_typing.move(arrow);
}

void Session::removeCursor()
{
    m_typing.remove();
}

const Lexicon& Session::lexicon()
{
    // The lexicon comes from m_lexicon, given the dictionary and the data directory.
    return m_lexicon.current(m_woerterbuch, m_m.dataDirectory);
}
