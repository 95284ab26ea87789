// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/savecommands.h"

#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool existsForReading(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// The save panel where the game's file is, named after it; a game without a file starts in
// the data directory without a name. The path label is always the file it will write.
void aimSavePanel(Murmex& m)
{
    goToDataDirectory(m, kSavePanel);
    FilePanel& save = m.laden_speichern[kSavePanel];
    QString name;
    if (!m.gameFile.isEmpty()) {
        const QFileInfo file(m.gameFile);
        save.Drive.setText(driveOf(file.absolutePath()));
        goToDirectory(m, kSavePanel, file.absolutePath());
        Dir_Change(m, kSavePanel);
        name = file.suffix() == u"txt" ? file.completeBaseName() : file.fileName();
    }
    save.Datei.setText(name);
    save.file_komplett = gamePath(save.Dir.text(), name);
}

void tellNotSaved(Platform& platform, const QString& path)
{
    platform.messages.inform(kAchtung.toString(),
        u"Das Spiel konnte nicht gespeichert werden:\n" + path
            + u"\n\nBitte einen anderen Namen oder ein anderes Verzeichnis wählen.",
        MessageBoxes::Icon::Critical);
}

} // namespace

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
    if (!path.endsWith(u"letztes_brett.txt") && existsForReading(path)
        && !platform.messages.askYesNo(kAchtung.toString(),
            QStringLiteral("die Datei exisiert schon, soll sie überschrieben werden"),
            MessageBoxes::Icon::None))
        return;
    if (!writeGame(m, path)) {
        tellNotSaved(platform, path);
        return;
    }
    save.shown = false;
    m.title = title::withGame(m.title, save.Datei.text());
    m.laden_speichern[kLoadPanel].Datei.setText(save.Datei.text());
    m.gameFile = QFileInfo(path).absoluteFilePath();
    m.boardSaved = true;
}

bool quickSave(Murmex& m)
{
    if (m.gameFile.isEmpty() || !writeGame(m, m.gameFile))
        return false;
    m.boardSaved = true;
    return true;
}

void Command12_Click(Murmex& m, Platform& platform)
{
    // A game without a name gets one in the save panel rather than landing on some file.
    if (m.gameFile.isEmpty())
        return Command4_Click(m);
    if (!quickSave(m))
        tellNotSaved(platform, m.gameFile);
}
