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
    std::optional<SequentialReader> file = SequentialReader::open(path, kLargestFlagFile);
    if (!file)
        return byDefault;
    const std::optional<QString> value = file->readValue();
    if (value == u"1")
        return true;
    if (value == u"0")
        return false;
    return byDefault;
}

WriteResult writeFlagFile(const QString& path, bool value)
{
    SequentialWriter file;
    file.writeText(value ? QStringLiteral("1") : QStringLiteral("0"));
    return file.saveTo(path);
}
