// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/savecommands.h"

#include "game/datadirectory.h"
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool existsForReading(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// The save panel at the data directory, its name the current game name. Its path label
// starts out in the load panel's directory and follows the name only when the name changes.
void aimSavePanel(Murmex& m)
{
    goToDataDirectory(m, kSavePanel);
    FilePanel& save = m.laden_speichern[kSavePanel];
    const QString name = currentGameName(m);
    save.file_komplett = gamePath(m.laden_speichern[kLoadPanel].Dir.text(), name);
    save.Datei.setText(name);
}

void tellOwnName(Platform& platform, const QString& path)
{
    platform.messages.inform(kAchtung.toString(),
        u"Das Spiel kann nicht unter dem Namen „" + QFileInfo(path).completeBaseName()
            + u"“ gespeichert werden: So heißt eine Datei, die das Programm selbst "
              u"schreibt.\n\nBitte einen anderen Namen wählen.",
        MessageBoxes::Icon::Critical);
}

} // namespace

void tellNotSaved(Platform& platform, const QString& path, const WriteResult& result)
{
    platform.messages.inform(kAchtung.toString(),
        u"Das Spiel konnte nicht gespeichert werden: " + germanReason(result) + u"\n\n"
            + QDir::toNativeSeparators(path)
            + u"\n\nBitte einen anderen Namen oder ein anderes Verzeichnis wählen.",
        MessageBoxes::Icon::Critical);
}

void Command4_Click(Murmex& m)
{
    showPanel(m, kSavePanel);
    aimSavePanel(m);
}

void speichern_Click(Murmex& m, Platform& platform)
{
    FilePanel& save = m.laden_speichern[kSavePanel];
    const QString path = save.file_komplett;
    // The program would overwrite or remove the game, or read it as something else.
    if (isOwnFile(path))
        return tellOwnName(platform, path);
    if (!path.endsWith(u"letztes_brett.txt") && existsForReading(path)
        && !platform.messages.askYesNo(kAchtung.toString(),
            QStringLiteral("die Datei exisiert schon, soll sie überschrieben werden"),
            MessageBoxes::Icon::None))
        return;
    if (const WriteResult written = writeGame(m, path); !written) {
        tellNotSaved(platform, path, written);
        return;
    }
    save.shown = false;
    m.title = title::withGame(m.title, save.Datei.text());
    m.laden_speichern[kLoadPanel].Datei.setText(save.Datei.text());
    m.boardSaved = true;
}

WriteResult quickSave(Murmex& m)
{
    aimSavePanel(m);
    const WriteResult written = writeGame(m, m.laden_speichern[kSavePanel].file_komplett);
    if (written)
        m.boardSaved = true;
    return written;
}

QString savableGameName(Murmex& m, Platform& platform)
{
    const QString name = currentGameName(m);
    if (name.isEmpty())
        return {};
    const QString path = gamePath(m.dataDirectory, name);
    if (isOwnFile(path)) {
        tellOwnName(platform, path);
        return {};
    }
    return name;
}

void Command12_Click(Murmex& m, Platform& platform)
{
    // A game without a name gets one in the save panel rather than landing on some file.
    if (savableGameName(m, platform).isEmpty())
        return Command4_Click(m);
    if (const WriteResult saved = quickSave(m); !saved)
        tellNotSaved(platform, m.laden_speichern[kSavePanel].file_komplett, saved);
}
