// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/graphlocation.h"

#include "platform/installlayout.h"

#include <QDir>
#include <QFileInfo>

QString germanGraphPath(const QString& programDirectory)
{
    const QDir program(programDirectory);
    const QString beside = program.filePath(QStringLiteral("german.dawg"));
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed
        = QDir(installedDataFolder(programDirectory)).filePath(QStringLiteral("german.dawg"));
    return QFileInfo::exists(installed) ? installed : beside;
}
