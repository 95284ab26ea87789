// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/optionsfile.h"

#include "model/murmex.h"
#include "platform/sequentialreader.h"
#include "platform/sequentialwriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A line for each of a few dozen options.
constexpr qint64 kLargestOptionsFile = 64 * 1024;

} // namespace

QString optionsFilePath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("optionen.ini"));
}

WriteResult writeOptionsFile(const Murmex& m)
{
    SequentialWriter file;
    // One line per option button in index order: "1" when selected, "0" when not.
    for (int k = 0; k < m.Option1.count(); ++k)
        file.writeText(m.Option1.isSelected(k) ? QStringLiteral("1") : QStringLiteral("0"));
    return file.saveTo(optionsFilePath(m));
}

void readOptionsFile(Murmex& m)
{
    // Without a data directory there is no place for the file; the design selections stay.
    if (m.dataDirectory.isEmpty())
        return;
    const QString path = optionsFilePath(m);
    // The write's result is not checked.
    if (!QFileInfo::exists(path))
        writeOptionsFile(m);
    // Reading is limited to kLargestOptionsFile bytes; when open gives no reader, the selections
    // stay as they are.
    if (std::optional<SequentialReader> file = SequentialReader::open(path, kLargestOptionsFile))
        readOptions(m, *file);
}

void readOptions(Murmex& m, SequentialReader& file)
{
    for (int k = 0; k < m.Option1.count(); ++k) {
        const std::optional<QString> value = file.readValue();
        // Reading stops at the first missing value: a file of five lines sets buttons 0 to 4 and
        // leaves the rest.
        if (!value)
            return;
        // German and English spellings and the digits written by writeOptionsFile are all
        // accepted.
        if (*value == u"Wahr" || *value == u"True" || *value == u"1")
            m.Option1.select(k);
        else if (*value == u"Falsch" || *value == u"False" || *value == u"0")
            m.Option1.deselect(k);
    }
}
