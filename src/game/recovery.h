// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QByteArray>
#include <QString>

struct Murmex;
struct Platform;

// The game in progress, kept in "(wiederherstellung).txt" in the data directory, so that a
// crash, a kill or a power cut costs at most the last second of play. Every normal end of the
// program removes the file; a file found at start-up means the last run did not end normally,
// or ended with a game that could not be saved.
class Recovery
{
public:
    // After a change the window waits this long before it calls save, so that a burst of
    // changes is written once and no write happens on the way of a drop.
    static constexpr int kDelayMs = 1000;

    static QString path(const Murmex& m);

    // Start-up, after the empty game is set up: when a recovery file is there, the player is
    // asked whether to restore it. Yes (or Escape, which must not throw the game away) loads
    // it as an unsaved game and keeps the file until the game changes; No removes it. A
    // damaged file is reported and removed. From here on the game as it stands counts as
    // written.
    void start(Murmex& m, Platform& platform);
    // Writes the game unless the file already holds exactly this game. A failed write leaves
    // the file's last good copy and is tried again at the next save.
    WriteResult save(Murmex& m);
    // A normal end: the game was saved or the player gave it up. Removes the file.
    void end(const Murmex& m);

private:
    // What the file holds, or the game at start-up when there is no file.
    QByteArray m_written;
};
