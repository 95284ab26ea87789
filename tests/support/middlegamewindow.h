// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/boardfixture.h"
#include "support/programwindow.h"

#include <QFile>
#include <QTemporaryDir>

// The program's window with the German word graph beside it, HAUS, HUND, SAND and NEIN fixed
// around the centre and the rack given: the middle game the window benchmarks search.
struct MiddleGameWindow
{
    MiddleGameWindow(const QString& graphFile, const QString& rack)
    {
        if (!QFile::copy(graphFile, program.filePath(QStringLiteral("german.dawg"))))
            qFatal("cannot copy the word graph %s", qPrintable(graphFile));
        fixture::place(shown.m,
            QStringLiteral("113H 114A 115U 116S 128U 143N 158D 131A 146N 161D 144E 145I"),
            fixture::fix);
        for (int slot = 0; slot < rack.size(); ++slot)
            fixture::putOnRack(shown.m, slot, rack.at(slot));
    }

    QTemporaryDir program;
    ProgramWindow shown{program.path()};
};
