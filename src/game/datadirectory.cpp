// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/datadirectory.h"

#include "platform/installlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// An installed program never writes beside itself, not even when it could (run by root).
bool runsInstalled(const QString& programDirectory)
{
    return !programDirectory.isEmpty() && QFileInfo(installedDataFolder(programDirectory)).isDir();
}

} // namespace

QString prepareDataDirectory(const QString& programDirectory, const QString& fallbackLocation)
{
    if (runsInstalled(programDirectory))
        return usableDataDirectory(fallbackLocation);
    const QString beside = usableDataDirectory(programDirectory);
    return beside.isEmpty() ? usableDataDirectory(fallbackLocation) : beside;
}

QString usableDataDirectory(const QString& base)
{
    if (base.isEmpty())
        return {};
    const QString directory = QDir(base).filePath(QStringLiteral("Spiele"));
    if (!QDir().mkpath(directory))
        return {};
    QTemporaryFile probe(directory + u"/.schreibtest-XXXXXX");
    return probe.open() ? directory : QString();
}

QString fallbackDataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
