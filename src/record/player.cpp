// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/player.h"

Players Players::named(const QStringList& names, int first)
{
    Players players;
    // The default "Spieler 1" goes first, so it comes back only when no names are given.
    players.names.clear();
    for (const QString& name : names.mid(0, kMost)) {
        const QString tidy = name.simplified();
        players.names.append(
            tidy.isEmpty() ? QStringLiteral("Spieler %1").arg(players.names.size() + 1) : tidy);
    }
    if (players.names.isEmpty())
        players.names.append(QStringLiteral("Spieler 1"));
    players.first = first >= 0 && first < players.count() ? first : 0;
    return players;
}
