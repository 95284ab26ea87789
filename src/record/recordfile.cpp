// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordfile.h"

#include "record/gcgreader.h"
#include "record/gcgwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace recordfile {

QString pathBeside(const QString& gamePath)
{
    const QFileInfo game(gamePath);
    // A game named like a record must not be its own record.
    const QString base = isRecordName(game.fileName()) ? game.fileName() : game.completeBaseName();
    return game.dir().filePath(base + u".gcg");
}

bool isRecordName(const QString& fileName)
{
    return fileName.endsWith(u".gcg", Qt::CaseInsensitive);
}

std::variant<GameRecord, QString> readBeside(const QString& gamePath)
{
    const QString path = pathBeside(gamePath);
    const QFileInfo file(path);
    // A link whose target is gone fails exists(), so isSymLink keeps it from passing as "no
    // record"; it is read, and its failure is reported like any other.
    if (!file.exists() && !file.isSymLink())
        return GameRecord();
    auto read = gcg::readFile(path);
    if (const QString* problem = std::get_if<QString>(&read))
        return u"Der Spielverlauf " + QDir::toNativeSeparators(path)
            + u" kann nicht gelesen werden:\n" + *problem;
    return read;
}

WriteResult writeBeside(const QString& gamePath, const GameRecord& record)
{
    return gcg::save(pathBeside(gamePath), record);
}

void removeBeside(const QString& gamePath)
{
    // The result is ignored; a file that is not there is not treated as an error.
    QFile::remove(pathBeside(gamePath));
}

} // namespace recordfile
