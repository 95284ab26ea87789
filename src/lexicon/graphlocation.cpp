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
    const QString folder = installedDataFolder(programDirectory);
    const QString installed = QDir(folder).filePath(QStringLiteral("german.dawg"));
    // An installed program without its graph is told where the graph belongs.
    return QFileInfo::exists(installed) || QFileInfo::exists(folder) ? installed : beside;
}
