// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/woerterbuch.h"
#include "game/session.h"
#include "model/murmex.h"
#include "windows/mainwindow.h"

#include <QTest>

// The program's main window over a game of its own, started in the program directory given,
// as main() puts them together.
struct ProgramWindow
{
    explicit ProgramWindow(const QString& programDirectory, const QString& fallbackLocation = {},
        CompoundJudge* compounds = nullptr)
        : session(m, woerterbuch, programDirectory, fallbackLocation, compounds)
    { }
    // A test's window ends as if the player had given the game up with the save question's No:
    // the session ends the recovery and removes its file. An unsaved end would keep it, and the
    // next window in the same directory would ask to restore it.
    ~ProgramWindow() { m.boardSaved = true; }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Shows the window and waits until it can be seen.
    [[nodiscard]] bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    Murmex m;
    Woerterbuch woerterbuch{m};
    Session session;
    MainWindow window{session};
};
