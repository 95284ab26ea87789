// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

// Nothing when the status shows a regular file no larger than largestSize; the first failing check
// decides.
std::optional<FileRefusal> refusalFor(const struct stat& status, qint64 largestSize)
{
    if (!S_ISREG(status.st_mode))
        return FileRefusal::NotRegular;
    if (status.st_size > largestSize)
        return FileRefusal::TooLarge;
    return std::nullopt;
}

} // namespace

// Unopenable shares the fallback text after the switch with any unlisted value.
QString refusalText(FileRefusal refusal)
{
    switch (refusal) {
    case FileRefusal::NotRegular:
        return QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
    case FileRefusal::TooLarge:
        return QStringLiteral("Die Datei ist zu groß.");
    case FileRefusal::Unopenable:
        break;
    }
    return QStringLiteral("Die Datei kann nicht geöffnet werden.");
}

std::variant<std::unique_ptr<QFile>, FileRefusal> openRegularFile(
    const QString& path, qint64 largestSize)
{
    // Converted to the file system's byte encoding for the POSIX calls.
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    // Looked at before opening as well: opening some devices does something by itself.
    if (::stat(name.constData(), &status) != 0)
        return FileRefusal::Unopenable;
    if (const std::optional<FileRefusal> refusal = refusalFor(status, largestSize))
        return *refusal;
    // Without blocking, should a pipe have taken the file's place meanwhile.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of child processes. A failed open is refused.
    if (descriptor < 0)
        return FileRefusal::Unopenable;
    // Starts as a refusal so that a failed fstat refuses too; a recheck that passes clears it.
    std::optional<FileRefusal> refusal = FileRefusal::Unopenable;
    if (::fstat(descriptor, &status) == 0)
        refusal = refusalFor(status, largestSize);
    auto file = std::make_unique<QFile>(path);
    // On a refusal, or when QFile cannot take over the descriptor, it is closed by hand, since
    // QFile closes only a handle it has opened. A failed QFile open with no refusal reports
    // Unopenable.
    if (refusal || !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refusal.value_or(FileRefusal::Unopenable);
    }
    // The QFile closes the descriptor when it is destroyed, through AutoCloseHandle.
    return file;
}

std::variant<QByteArray, FileRefusal> readRegularFile(const QString& path, qint64 largestSize)
{
    auto opened = openRegularFile(path, largestSize);
    if (const FileRefusal* refusal = std::get_if<FileRefusal>(&opened))
        return *refusal;
    QFile& file = *std::get<std::unique_ptr<QFile>>(opened);
    // A file that grew since it was looked at is read no further than the limit.
    QByteArray bytes = file.read(std::min(file.size(), largestSize) + 1);
    if (bytes.size() > largestSize)
        return FileRefusal::TooLarge;
    return bytes;
}
