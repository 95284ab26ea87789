// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/wordchecksetting.h"

#include "model/murmex.h"
#include "platform/messageboxes.h"
#include "platform/sequentialreader.h"
#include "platform/sequentialwriter.h"

#include <QDir>

namespace {

// One value.
constexpr qint64 kLargestSettingFile = 64 * 1024;

} // namespace

QString wordCheckFilePath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("wörter_prüfen.ini"));
}

void readWordCheckSetting(Murmex& m)
{
    m.checkWords = true;
    if (m.dataDirectory.isEmpty())
        return;
    std::optional<SequentialReader> file
        = SequentialReader::open(wordCheckFilePath(m), kLargestSettingFile);
    if (file && file->readValue() == u"0")
        m.checkWords = false;
}

void mnu_woerterpruefen_Click(Murmex& m, MessageBoxes& messages)
{
    m.checkWords = !m.checkWords;
    // Without a data directory the choice lasts for this run only.
    if (m.dataDirectory.isEmpty())
        return;
    SequentialWriter file;
    file.writeText(m.checkWords ? QStringLiteral("1") : QStringLiteral("0"));
    if (const WriteResult written = file.saveTo(wordCheckFilePath(m)); !written)
        messages.inform(kAchtung.toString(),
            u"Die Einstellung „Wörter prüfen“ konnte nicht gespeichert werden: "
                + germanReason(written) + u"\n\n" + QDir::toNativeSeparators(wordCheckFilePath(m))
                + u"\n\nSie gilt nur, bis das Programm endet.",
            MessageBoxes::Icon::Critical);
}
