// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/options.h"

#include "game/optionsfile.h"
#include "game/suggestionsetting.h"
#include "game/trainingclock.h"
#include "model/murmex.h"
#include "platform/platform.h"
#include "scoring/resultlists.h"

#include <QDir>

void Option1_Click(Murmex& m, int k)
{
    // Either button of the first two pairs shows the result list anew.
    if (k <= option::kAskBeforeFixingSituation)
        liste_aktualisieren(m);
    else if (k == option::kPlayWithOthers || k == option::kPlayAlone) {
        if (m.Option1.isSelected(k))
            m.drawButtonShown = k == option::kPlayAlone;
    } else if (k == option::kAskBeforeSaving || k == option::kSaveWithoutAsking)
        m.quickSaveEnabled = k == option::kSaveWithoutAsking;
}

void optionen_Command1_Click(Murmex& m, Platform& platform)
{
    // The player hears of the first file that fails; the others are not tried then.
    WriteResult written = writeOptionsFile(m);
    QString path = optionsFilePath(m);
    if (written) {
        written = writeSuggestionSetting(m);
        path = suggestionSettingPath(m);
    }
    if (written) {
        written = writeTrainingClock(m);
        path = trainingClockPath(m);
    }
    if (!written)
        platform.messages.inform(kAchtung.toString(),
            u"Die Optionen konnten nicht gespeichert werden: " + germanReason(written) + u"\n\n"
                + QDir::toNativeSeparators(path),
            MessageBoxes::Icon::Critical);
}
