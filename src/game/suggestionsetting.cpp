// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/suggestionsetting.h"

#include "model/murmex.h"
#include "platform/sequentialreader.h"
#include "platform/sequentialwriter.h"

#include <QDir>

namespace {

// One value.
constexpr qint64 kLargestSettingFile = 64 * 1024;

} // namespace

QString suggestionSettingPath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("zugvorschläge.ini"));
}

void readSuggestionSetting(Murmex& m)
{
    m.suggestEachWordOnce = false;
    if (m.dataDirectory.isEmpty())
        return;
    std::optional<SequentialReader> file
        = SequentialReader::open(suggestionSettingPath(m), kLargestSettingFile);
    if (file && file->readValue() == u"1")
        m.suggestEachWordOnce = true;
}

WriteResult writeSuggestionSetting(const Murmex& m)
{
    if (m.dataDirectory.isEmpty())
        return {};
    SequentialWriter file;
    file.writeText(m.suggestEachWordOnce ? QStringLiteral("1") : QStringLiteral("0"));
    return file.saveTo(suggestionSettingPath(m));
}
