// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/filepanels.h"
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "game/loadcommand.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QTemporaryDir>

// The program started in a fresh directory, with one move on the board not yet saved.
struct StartedGame
{
    StartedGame()
    {
        Form_Load(m, program.path(), {});
        fixture::lay(m, 113, u'H');
        m.boardSaved = false;
    }

    // The game as it stands, written to name.txt in the data directory and loaded from there
    // as the player would; the file's bytes.
    QByteArray loadFromDataDirectory(const QString& name)
    {
        const QByteArray bytes = gameFile(m);
        QFile file(m.dataDirectory + u'/' + name + u".txt");
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a test game");
        file.close();
        const bool saved = m.boardSaved;
        m.boardSaved = true;
        l_Command_Click(m, fake.platform());
        File_Click(m, kLoadPanel, name + u".txt");
        if (!laden_Click(m, fake.platform()))
            qFatal("cannot load a test game");
        m.boardSaved = saved;
        return bytes;
    }

    QTemporaryDir program;
    FakePlatform fake;
    Murmex m;
};
