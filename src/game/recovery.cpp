// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recovery.h"

#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "platform/platform.h"

#include <QFile>

#include <optional>

namespace {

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

QString Recovery::path(const Murmex& m)
{
    return m.dataDirectory + u"/(wiederherstellung).txt";
}

void Recovery::start(Murmex& m, Platform& platform)
{
    const QString file = path(m);
    if (!m.dataDirectory.isEmpty() && QFile::exists(file)) {
        if (wantsItBack(platform)) {
            if (const std::optional<QString> problem = readGame(m, file)) {
                reportNotLoaded(platform, file, *problem);
                QFile::remove(file);
            } else {
                m.boardSaved = false;
            }
        } else {
            QFile::remove(file);
        }
    }
    m_written = gameFile(m);
}

WriteResult Recovery::save(Murmex& m)
{
    if (m.dataDirectory.isEmpty())
        return {};
    const QByteArray game = gameFile(m);
    if (game == m_written)
        return {};
    // Only what is on the disk counts as written.
    const WriteResult written = writeGame(m, path(m));
    if (written)
        m_written = game;
    return written;
}

void Recovery::end(const Murmex& m)
{
    if (!m.dataDirectory.isEmpty())
        QFile::remove(path(m));
}
