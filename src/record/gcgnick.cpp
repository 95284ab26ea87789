// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgnick.h"

namespace gcg {

namespace {

QString singleToken(const QString& name)
{
    QString nick = name;
    for (QChar& c : nick) {
        // Replaced so the nick stays one token, which a turn line can split off before its colon.
        if (c.isSpace() || c == u':' || !c.isPrint())
            c = u'_';
    }
    return nick.isEmpty() ? QStringLiteral("_") : nick;
}

} // namespace

QStringList nicknames(const QStringList& names)
{
    QStringList nicks;
    for (const QString& name : names) {
        const QString nick = singleToken(name);
        QString unique = nick;
        // Example: "A B" and "A:B" both give "A_B", so the second becomes "A_B_2". The number
        // grows until the nick is new.
        for (int n = 2; nicks.contains(unique); ++n)
            unique = nick + u'_' + QString::number(n);
        nicks.append(unique);
    }
    return nicks;
}

} // namespace gcg
