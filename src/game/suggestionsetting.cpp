// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/suggestionsetting.h"

#include "game/flagfile.h"
#include "model/murmex.h"

#include <QDir>

QString suggestionSettingPath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("zugvorschläge.ini"));
}

void readSuggestionSetting(Murmex& m)
{
    // Without a data directory the file is not read and every placement stays listed; otherwise
    // the flag file decides, defaulting to false.
    m.suggestEachWordOnce
        = !m.dataDirectory.isEmpty() && readFlagFile(suggestionSettingPath(m), false);
}

WriteResult writeSuggestionSetting(const Murmex& m)
{
    // Nothing is written here; the choice stays in memory only.
    if (m.dataDirectory.isEmpty())
        return {};
    return writeFlagFile(suggestionSettingPath(m), m.suggestEachWordOnce);
}
