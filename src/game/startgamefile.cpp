// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/startgamefile.h"

#include "game/filepanels.h"
#include "game/gamereader.h"
#include "model/murmex.h"

#include <QFileInfo>

// The load panel is pointed at the file's folder and name, and laden_Click then loads it as if the
// player had picked it there; when loading fails, the shown name and the full path are both
// cleared.
void loadGameAtStart(Murmex& m, Platform& platform, const QString& path)
{
    const QFileInfo file(path);
    FilePanel& load = m.laden_speichern[kLoadPanel];
    goToDirectory(m, kLoadPanel, file.absolutePath());
    load.Datei.setText(gameNameOf(path));
    load.file_komplett = file.absoluteFilePath();
    if (!laden_Click(m, platform)) {
        load.Datei.setText({});
        load.file_komplett.clear();
    }
}
