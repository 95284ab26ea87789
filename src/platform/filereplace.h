// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What became of writing a file: written, or why not, as the system said it. The callers tell
// the player in German (germanReason) through the platform's message boxes.
struct WriteResult
{
    enum class Problem {
        None, // written
        NoSpace, // the disk or the quota is full
        NoPermission,
        ReadOnly, // the file system is mounted read-only
        FolderInTheWay, // a folder has the file's name
        NoFolder, // the folder of the file is missing
        NameTooLong,
        TooLarge, // larger than the system allows a file to be
        DeviceError, // the disk failed
        NotEncodable, // the code page is missing; nothing was tried
        Other,
    };

    Problem problem = Problem::None;
    // The system's error number of the call that failed; 0 for none.
    int systemError = 0;

    bool ok() const { return problem == Problem::None; }
    explicit operator bool() const { return ok(); }

    static WriteResult fromSystemError(int error);
};

// The reason in a German sentence, such as "Auf dem Datenträger ist kein Platz mehr."; the
// system's own words for an error without a German text of its own.
QString germanReason(const WriteResult& result);

// Replaces the file at path with content, as a whole or not at all: the bytes go to a new file
// in the same folder, every write, the flush to the disk and the close are checked, and only
// then does the new file take the old one's name, keeping its permissions. On any failure the
// new file is removed and the old file stays as it was (or absent, as it was). A link is
// followed: the file it names is replaced, the link stays.
WriteResult replaceFile(const QString& path, const QByteArray& content);

// For tests: faults planted in the stages of replaceFile, as a full or failing disk would
// bring them.
namespace writefault {

enum class Stage { Create, Write, Sync, Close, Rename };

// Asked before each stage of every replacement: the error number the stage fails with, or 0
// to let it run. A failing write writes half of its bytes first, as a disk that fills up does.
using Hook = std::function<int(Stage stage, const QString& path)>;

// Plants the hook for its lifetime; the one planted before comes back after it.
class Planted
{
public:
    explicit Planted(Hook hook);
    ~Planted();
    Planted(const Planted&) = delete;
    Planted& operator=(const Planted&) = delete;

private:
    Hook m_previous;
};

} // namespace writefault
