// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shutdown.h"

#include "game/datadirectory.h"
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "game/savecommands.h"
#include "game/savequestion.h"
#include "model/murmex.h"
#include "platform/platform.h"

#include <QDir>

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool Command7_Click(Murmex& m, Platform& platform)
{
    return saveQuestion(m, platform);
}

bool Form_Unload(Murmex& m, Platform& platform, const QString& fallbackLocation)
{
    if (m.boardSaved)
        return true;
    switch (platform.messages.askYesNoOrCancel(
        kAchtungCapitals.toString(), kSaveQuestionText.toString(), MessageBoxes::Icon::Question)) {
    case MessageBoxes::Answer::Yes:
        break;
    case MessageBoxes::Answer::No:
        m.boardSaved = true;
        return true;
    case MessageBoxes::Answer::Cancel:
        return false;
    }
    // A game without a file gets one in the save panel rather than landing on some file, and
    // so does a game named like one of the program's own files.
    if (savableGameFile(m, platform).isEmpty()) {
        Command4_Click(m);
        return false;
    }
    const WriteResult saved = quickSave(m);
    if (saved)
        return true;

    const QString failed = m.gameFile;
    const QString rescueDirectory = usableDataDirectory(fallbackLocation);
    const QString rescue = gamePath(rescueDirectory, QStringLiteral("(aktuell)"));
    const QString title = kAchtung.toString();
    const QString notSaved = u"Das Spiel konnte nicht unter\n" + native(failed)
        + u"\ngespeichert werden: " + germanReason(saved);
    const WriteResult rescued = rescueDirectory.isEmpty() ? WriteResult{} : writeGame(m, rescue);
    if (!rescueDirectory.isEmpty() && rescued) {
        // The game is kept, if not where the player wanted it.
        m.boardSaved = true;
        platform.messages.inform(title,
            notSaved + u"\n\nEs wurde in\n" + native(rescue) + u"\ngesichert.",
            MessageBoxes::Icon::Information);
        return true;
    }

    // Nothing could be written: the program ends only on the player's word, and then the
    // session keeps the recovery file, as the board is still unsaved.
    const QString rescueFailed = rescueDirectory.isEmpty()
        ? QStringLiteral("Auch eine Sicherung im Ausweichverzeichnis war nicht möglich.")
        : u"Auch eine Sicherung in\n" + native(rescue) + u"\nwar nicht möglich: "
            + germanReason(rescued);
    if (platform.messages.askYesNoDefaultNo(title,
            notSaved + u"\n\n" + rescueFailed
                + u"\n\nSoll das Programm trotzdem beendet werden? Die Änderungen gehen dann "
                  u"verloren.",
            MessageBoxes::Icon::Critical))
        return true;
    // The window stays, with the save panel to choose another name or folder.
    Command4_Click(m);
    return false;
}
