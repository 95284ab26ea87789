// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/trainingclock.h"

#include "game/flagfile.h"
#include "model/murmex.h"

#include <QDir>

QString trainingClockPath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("trainingsuhr.ini"));
}

void readTrainingClock(Murmex& m)
{
    // Without a data directory the default holds; otherwise the file's seconds count only from 1
    // to kLongestTrainingMinutes * 60, that is 3600, and any other value gives the default.
    m.trainingSeconds = m.dataDirectory.isEmpty()
        ? kDefaultTrainingSeconds
        : readNumberFile(
            trainingClockPath(m), kDefaultTrainingSeconds, 1, kLongestTrainingMinutes * 60);
}

WriteResult writeTrainingClock(const Murmex& m)
{
    if (m.dataDirectory.isEmpty())
        return {};
    return writeNumberFile(trainingClockPath(m), m.trainingSeconds);
}
