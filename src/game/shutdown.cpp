// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shutdown.h"

#include "game/datadirectory.h"
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "game/savecommands.h"
#include "game/savequestion.h"
#include "model/murmex.h"
#include "platform/platform.h"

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
    // A game without a name gets one in the save panel rather than landing on some file.
    if (m.gameFile.isEmpty()) {
        Command4_Click(m);
        return false;
    }
    if (quickSave(m))
        return true;

    const QString failed = m.gameFile;
    const QString rescueDirectory = usableDataDirectory(fallbackLocation);
    const QString rescue = gamePath(rescueDirectory, QStringLiteral("(aktuell)"));
    const QString title = kAchtung.toString();
    if (!rescueDirectory.isEmpty() && writeGame(m, rescue))
        platform.messages.inform(title,
            u"Das Spiel konnte nicht unter\n" + failed + u"\ngespeichert werden.\n\nEs wurde in\n"
                + rescue + u"\ngesichert.",
            MessageBoxes::Icon::Information);
    else
        platform.messages.inform(title,
            u"Das Spiel konnte nicht gespeichert werden:\n" + failed
                + u"\n\nAuch eine Sicherung im Ausweichverzeichnis war nicht möglich.",
            MessageBoxes::Icon::Critical);
    return true;
}
