// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recovery.h"

#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "platform/platform.h"
#include "record/gcgwriter.h"
#include "record/recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

// More copies at once than anyone plays keep no recovery file.
constexpr int kCopies = 16;

// What the files would hold: a turn passed changes the record alone.
QByteArray filesOf(Murmex& m)
{
    return gameFile(m) + gcg::write(m.record);
}

void removeGame(const QString& path)
{
    QFile::remove(path);
    recordfile::removeBeside(path);
}

const QString kQuestion
    = QStringLiteral("Das Programm wurde nicht ordnungsgemäß beendet. Soll das zuletzt "
                     "bearbeitete Spiel wiederhergestellt werden?");

bool wantsItBack(Platform& platform)
{
    return platform.messages.askYesNoOrCancel(
               kAchtung.toString(), kQuestion, MessageBoxes::Icon::Question)
        != MessageBoxes::Answer::No;
}

} // namespace

bool Recovery::isRecoveryName(const QString& baseName)
{
    static const QRegularExpression name(QStringLiteral("^\\(wiederherstellung( [0-9]+)?\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    return name.match(baseName).hasMatch();
}

void Recovery::claimFile(const QString& dataDirectory)
{
    for (int copy = 1; copy <= kCopies; ++copy) {
        const QString name = copy == 1 ? QStringLiteral("(wiederherstellung)")
                                       : QStringLiteral("(wiederherstellung %1)").arg(copy);
        auto lock = std::make_unique<QLockFile>(dataDirectory + u'/' + name + u".lock");
        // A copy may play for hours: only a lock whose process is gone is stale.
        lock->setStaleLockTime(0);
        const QString path = dataDirectory + u'/' + name + u".txt";
        // A folder of that name could never take the game.
        if (!QFileInfo(path).isDir() && lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_path = path;
            return;
        }
    }
}

bool Recovery::start(Murmex& m, Platform& platform)
{
    bool restored = false;
    if (!m.dataDirectory.isEmpty())
        claimFile(m.dataDirectory);
    const QFileInfo file(m_path);
    if (!m_path.isEmpty() && (file.isSymLink() || file.exists())) {
        if (!file.isFile() || file.size() == 0) {
            // Nothing to restore, and nothing to ask about at the next start either.
            removeGame(m_path);
        } else if (wantsItBack(platform)) {
            if (const std::optional<QString> problem = readGame(m, m_path)) {
                reportNotLoaded(platform, m_path, *problem);
                removeGame(m_path);
            } else {
                m.boardSaved = false;
                restored = true;
            }
        } else {
            removeGame(m_path);
        }
    }
    m_written = filesOf(m);
    return restored;
}

WriteResult Recovery::save(Murmex& m)
{
    if (m_path.isEmpty())
        return {};
    const QByteArray game = filesOf(m);
    if (game == m_written)
        return {};
    // Only what is on the disk counts as written.
    const WriteResult written = writeGame(m, m_path);
    if (written)
        m_written = game;
    return written;
}

void Recovery::end()
{
    if (!m_path.isEmpty())
        removeGame(m_path);
}
