// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/savecommands.h"

#include "game/datadirectory.h"
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The save panel where the game's file is, named after it; a game without a file starts in
// the data directory without a name. The path label is always the file it will write.
void aimSavePanel(Murmex& m)
{
    const QFileInfo file(m.gameFile);
    const bool hasFile = !m.gameFile.isEmpty();
    // A folder gone since the game was saved there leaves the data directory.
    const bool folderThere = hasFile && QDir(file.absolutePath()).isReadable();
    goToFolder(m, kSavePanel, folderThere ? file.absolutePath() : m.dataDirectory);
    FilePanel& save = m.laden_speichern[kSavePanel];
    const QString name = hasFile ? gameNameOf(m.gameFile) : QString();
    save.Datei.setText(name);
    save.file_komplett = gamePath(save.Dir.text(), name);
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
    // Without a name the file would be a hidden ".txt" that no one looks for.
    if (save.Datei.text().trimmed().isEmpty()) {
        platform.messages.inform(kAchtung.toString(),
            QStringLiteral("Bitte zuerst einen Namen für das Spiel eingeben."),
            MessageBoxes::Icon::Information);
        return;
    }
    const QString path = save.file_komplett;
    // The program would overwrite or remove the game, or read it as something else.
    if (isOwnFile(path))
        return tellOwnName(platform, path);
    if (!path.endsWith(u"letztes_brett.txt") && QFileInfo::exists(path)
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
    m.gameFile = QFileInfo(path).absoluteFilePath();
    m.boardSaved = true;
}

WriteResult quickSave(Murmex& m)
{
    const WriteResult written = writeGame(m, m.gameFile);
    if (written)
        m.boardSaved = true;
    return written;
}

QString savableGameFile(Murmex& m, Platform& platform)
{
    if (m.gameFile.isEmpty())
        return {};
    if (isOwnFile(m.gameFile)) {
        tellOwnName(platform, m.gameFile);
        return {};
    }
    return m.gameFile;
}

void Command12_Click(Murmex& m, Platform& platform)
{
    // A game without a file gets one in the save panel rather than landing on some file.
    if (savableGameFile(m, platform).isEmpty())
        return Command4_Click(m);
    if (const WriteResult saved = quickSave(m); !saved)
        tellNotSaved(platform, m.gameFile, saved);
}

void saveShortcut_Click(Murmex& m, Platform& platform)
{
    if (m.quickSaveEnabled)
        Command12_Click(m, platform);
    else
        Command4_Click(m);
}
