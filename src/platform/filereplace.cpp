// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

writefault::Hook& plantedHook()
{
    static writefault::Hook hook;
    return hook;
}

int plantedFault(writefault::Stage stage, const QString& path)
{
    const writefault::Hook& hook = plantedHook();
    return hook ? hook(stage, path) : 0;
}

// The new file lies hidden in the target's folder, so that the rename stays on one file
// system; a long name is cut, as the whole must stay within the system's limit.
QByteArray temporaryPathBeside(const QFileInfo& target)
{
    constexpr int kKeptLength = 100;
    const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
    return QFile::encodeName(target.absolutePath() + u"/." + target.fileName().left(kKeptLength)
        + u'.' + random + u".tmp");
}

// The rename is kept on the disk with its folder. A folder that cannot be synced loses
// nothing that was not lost anyway, so this is not checked.
void syncFolder(const QString& folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// One replacement; the new file is removed unless it took the old one's place.
class Replacement
{
public:
    explicit Replacement(QString target)
        : m_target(std::move(target))
    { }
    ~Replacement()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_temporary.isEmpty() && !m_renamed)
            ::unlink(m_temporary.constData());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    WriteResult run(const QByteArray& content)
    {
        const QFileInfo target(m_target);
        if (target.isDir())
            return WriteResult::fromSystemError(EISDIR);
        // An existing file's permissions go to its successor; a new file gets the usual ones.
        struct stat old
        { };
        const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
        const bool replacing = ::stat(targetPath.constData(), &old) == 0;

        if (const int error = create(target))
            return WriteResult::fromSystemError(error);
        if (replacing)
            ::fchmod(m_fd, old.st_mode & 07777);
        if (const int error = write(content))
            return WriteResult::fromSystemError(error);
        if (const int error = plantedFault(writefault::Stage::Sync, m_target))
            return WriteResult::fromSystemError(error);
        // A file system that cannot sync (EINVAL) keeps its data by other means.
        if (::fsync(m_fd) != 0 && errno != EINVAL)
            return WriteResult::fromSystemError(errno);
        if (const int error = plantedFault(writefault::Stage::Close, m_target))
            return WriteResult::fromSystemError(error);
        // Some file systems (NFS) report a full disk only here. After EINTR the file is
        // closed all the same, and its data are on the disk already.
        const int closed = ::close(m_fd);
        const int closeError = errno;
        m_fd = -1;
        if (closed != 0 && closeError != EINTR)
            return WriteResult::fromSystemError(closeError);
        if (const int error = plantedFault(writefault::Stage::Rename, m_target))
            return WriteResult::fromSystemError(error);
        if (::rename(m_temporary.constData(), targetPath.constData()) != 0)
            return WriteResult::fromSystemError(errno);
        m_renamed = true;
        syncFolder(target.absolutePath());
        return {};
    }

private:
    // 0, or the error that kept the new file from being made.
    int create(const QFileInfo& target)
    {
        if (const int error = plantedFault(writefault::Stage::Create, m_target))
            return error;
        constexpr int kTries = 100;
        for (int i = 0; i < kTries; ++i) {
            const QByteArray path = temporaryPathBeside(target);
            m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_temporary = path;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // 0, or the error of the write that failed.
    int write(const QByteArray& content)
    {
        const char* data = content.constData();
        qsizetype left = content.size();
        while (left > 0) {
            if (const int error = plantedFault(writefault::Stage::Write, m_target)) {
                [[maybe_unused]] const ssize_t half = ::write(m_fd, data, size_t(left / 2));
                return error;
            }
            const ssize_t written = ::write(m_fd, data, size_t(left));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            // A write that takes nothing and says nothing would loop forever.
            if (written == 0)
                return EIO;
            data += written;
            left -= written;
        }
        return 0;
    }

    QString m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_renamed = false;
};

} // namespace

WriteResult WriteResult::fromSystemError(int error)
{
    Problem problem = Problem::Other;
    switch (error) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        problem = Problem::NoSpace;
        break;
    case EACCES:
    case EPERM:
        problem = Problem::NoPermission;
        break;
    case EROFS:
        problem = Problem::ReadOnly;
        break;
    case EISDIR:
        problem = Problem::FolderInTheWay;
        break;
    case ENOENT:
    case ENOTDIR:
        problem = Problem::NoFolder;
        break;
    case ENAMETOOLONG:
        problem = Problem::NameTooLong;
        break;
    case EFBIG:
        problem = Problem::TooLarge;
        break;
    case EIO:
        problem = Problem::DeviceError;
        break;
    default:
        break;
    }
    return {problem, error};
}

QString germanReason(const WriteResult& result)
{
    switch (result.problem) {
    case WriteResult::Problem::None:
        return {};
    case WriteResult::Problem::NoSpace:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case WriteResult::Problem::NoPermission:
        return QStringLiteral("Das Programm hat keine Berechtigung, dort zu schreiben.");
    case WriteResult::Problem::ReadOnly:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case WriteResult::Problem::FolderInTheWay:
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    case WriteResult::Problem::NoFolder:
        return QStringLiteral("Den Ordner gibt es nicht.");
    case WriteResult::Problem::NameTooLong:
        return QStringLiteral("Der Name ist zu lang.");
    case WriteResult::Problem::TooLarge:
        return QStringLiteral("Die Datei wäre größer, als das System erlaubt.");
    case WriteResult::Problem::DeviceError:
        return QStringLiteral("Der Datenträger meldet einen Fehler beim Schreiben.");
    case WriteResult::Problem::NotEncodable:
        return QStringLiteral(
            "Die Zeichenkodierung Windows-1252 fehlt in dieser Qt-Version; es wurde nichts "
            "geschrieben.");
    case WriteResult::Problem::Other:
        break;
    }
    return u"Das System meldet: " + qt_error_string(result.systemError) + u" (Fehler "
        + QString::number(result.systemError) + u").";
}

WriteResult replaceFile(const QString& path, const QByteArray& content)
{
    if (path.isEmpty())
        return WriteResult::fromSystemError(ENOENT);
    const QFileInfo given(path);
    // The file a link names is replaced; the link itself stays.
    Replacement replacement(given.isSymLink() ? given.symLinkTarget() : path);
    return replacement.run(content);
}

namespace writefault {

Planted::Planted(Hook hook)
    : m_previous(std::exchange(plantedHook(), std::move(hook)))
{ }

Planted::~Planted()
{
    plantedHook() = std::move(m_previous);
}

} // namespace writefault
