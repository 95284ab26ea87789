// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/wordchecksetting.h"

#include "game/flagfile.h"
#include "model/murmex.h"
#include "platform/messageboxes.h"

#include <QDir>

QString wordCheckFilePath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("wörter_prüfen.ini"));
}

void readWordCheckSetting(Murmex& m)
{
    // Without a data directory the check is on; otherwise the flag file decides, on when it is
    // missing or unreadable.
    m.checkWords = m.dataDirectory.isEmpty() || readFlagFile(wordCheckFilePath(m), true);
}

void mnu_woerterpruefen_Click(Murmex& m, MessageBoxes& messages)
{
    // Toggled before the write, so even when the write fails the new choice holds for this run
    // while the file keeps the old one.
    m.checkWords = !m.checkWords;
    // Without a data directory the choice lasts for this run only.
    if (m.dataDirectory.isEmpty())
        return;
    // The message names the file with native separators and says the choice holds only until the
    // program ends.
    if (const WriteResult written = writeFlagFile(wordCheckFilePath(m), m.checkWords); !written)
        messages.inform(kAchtung.toString(),
            u"Die Einstellung „Wörter prüfen“ konnte nicht gespeichert werden: "
                + germanReason(written) + u"\n\n" + QDir::toNativeSeparators(wordCheckFilePath(m))
                + u"\n\nSie gilt nur, bis das Programm endet.",
            MessageBoxes::Icon::Critical);
}
