// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/installlayout.h"

#include <QDir>

QString installedDataFolder(const QString& programDirectory)
{
    // cleanPath resolves the "..", so a program in prefix/bin gives prefix/share/murmex.
    return QDir::cleanPath(QDir(programDirectory).filePath(QStringLiteral("../share/murmex")));
}
