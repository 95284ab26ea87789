// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/datadirectory.h"

#include "game/recovery.h"
#include "platform/installlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The folder name every function here appends to its base directory; isOwnFile's names are looked
// for inside such a folder.
const QString kFolderName = QStringLiteral("Spiele");

// An installed program never writes beside itself, not even when it could (run by root).
bool runsInstalled(const QString& programDirectory)
{
    // An empty program directory never counts as installed, so callers go on to try the folder
    // beside it.
    return !programDirectory.isEmpty() && QFileInfo(installedDataFolder(programDirectory)).isDir();
}

} // namespace

QString prepareDataDirectory(const QString& programDirectory, const QString& fallbackLocation)
{
    // Installed: the folder beside the program is not even tried, so nothing is created there.
    if (runsInstalled(programDirectory))
        return usableDataDirectory(fallbackLocation);
    const QString beside = usableDataDirectory(programDirectory);
    // The folder beside the program comes first; the fallback is tried only when that folder
    // cannot be created or written.
    return beside.isEmpty() ? usableDataDirectory(fallbackLocation) : beside;
}

QString findDataDirectory(const QString& programDirectory, const QString& fallbackLocation)
{
    // Follows prepareDataDirectory's choice without touching the disk: an existing "Spiele" beside
    // the program must be writable, and a missing one counts when its parent is writable, because
    // mkpath could create it there; a plain file named "Spiele" sends the choice to the fallback.
    if (!programDirectory.isEmpty() && !runsInstalled(programDirectory)) {
        const QFileInfo beside(QDir(programDirectory).filePath(kFolderName));
        if (beside.isDir() ? beside.isWritable()
                           : !beside.exists() && QFileInfo(programDirectory).isWritable())
            return beside.filePath();
    }
    // With no fallback location the result is empty, as prepareDataDirectory's is when neither
    // place works.
    return fallbackLocation.isEmpty() ? QString() : QDir(fallbackLocation).filePath(kFolderName);
}

QString usableDataDirectory(const QString& base)
{
    if (base.isEmpty())
        return {};
    const QString directory = QDir(base).filePath(kFolderName);
    // mkpath also succeeds when the directory exists already, so only a failure to create it ends
    // here.
    if (!QDir().mkpath(directory))
        return {};
    // Writability is proven by creating a real file; QTemporaryFile fills in the XXXXXX and
    // removes the file again when probe goes out of scope.
    QTemporaryFile probe(directory + u"/.schreibtest-XXXXXX");
    return probe.open() ? directory : QString();
}

QString fallbackDataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList ownFileNames()
{
    return {QStringLiteral("(wiederherstellung)"), QStringLiteral("(aktuell)"),
        QStringLiteral("optionen"), QStringLiteral("wörter_prüfen"),
        QStringLiteral("zugvorschläge"), QStringLiteral("trainingsuhr"),
        QStringLiteral("mein_wörterbuch"), QStringLiteral("hilfe"), QStringLiteral("hardcopy"),
        QStringLiteral("spielverlauf"), QStringLiteral("readme")};
}

bool isOwnFile(const QString& path)
{
    // NFC makes an "ö" written as "o" plus a combining mark equal to the single character, so
    // "wörter_prüfen" matches however the file system composed it.
    QString name = QFileInfo(path).fileName().normalized(QString::NormalizationForm_C);
    const QString extension = QStringLiteral(".txt");
    // ".TXT" is cut as well: "Optionen.TXT" becomes "Optionen", which then matches "optionen"
    // without regard to case.
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    for (const QString& own : ownFileNames())
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    // Every running copy of the program keeps a recovery file of its own.
    return Recovery::isRecoveryName(name);
}
