// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/flagfile.h"

#include "platform/sequentialreader.h"
#include "platform/sequentialwriter.h"

namespace {

// One value.
constexpr qint64 kLargestFlagFile = 64 * 1024;

} // namespace

bool readFlagFile(const QString& path, bool byDefault)
{
    // The size limit bounds what is read; whenever open gives nothing, the default stands.
    std::optional<SequentialReader> file = SequentialReader::open(path, kLargestFlagFile);
    if (!file)
        return byDefault;
    const std::optional<QString> value = file->readValue();
    // Only a first value of exactly "1" or "0" decides; any other value, or none, keeps the
    // default.
    if (value == u"1")
        return true;
    if (value == u"0")
        return false;
    return byDefault;
}

WriteResult writeFlagFile(const QString& path, bool value)
{
    // A flag is the number file holding 1 or 0, which readFlagFile reads back.
    return writeNumberFile(path, value ? 1 : 0);
}

int readNumberFile(const QString& path, int byDefault, int lowest, int highest)
{
    std::optional<SequentialReader> file = SequentialReader::open(path, kLargestFlagFile);
    const std::optional<int> number = file ? file->readNumber() : std::nullopt;
    // Out of range counts as absent: readNumberFile(p, 5, 1, 10) on a file holding "12" returns 5,
    // as it does on a missing file.
    return number && *number >= lowest && *number <= highest ? *number : byDefault;
}

WriteResult writeNumberFile(const QString& path, int value)
{
    SequentialWriter file;
    file.writeText(QString::number(value));
    return file.saveTo(path);
}
