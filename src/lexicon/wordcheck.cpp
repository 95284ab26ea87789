// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordcheck.h"

#include "lexicon/lexicon.h"
#include "model/murmex.h"
#include "scoring/faulttext.h"
#include "scoring/movescore.h"

QStringList unknownWords(const MoveScore& move, const Lexicon& lexicon)
{
    QStringList unknown;
    // Without the German words every word would look unknown; the player is told once instead.
    if (!move.counts() || !lexicon.graphAvailable())
        return unknown;
    for (const ScoredWord& scored : move.words) {
        const QString word = scored.letters.toUpper();
        if (!unknown.contains(word) && !lexicon.contains(word))
            unknown.append(word);
    }
    return unknown;
}

QString moveCheckLine(const Murmex& m, const MoveScore& move, const QStringList& unknown)
{
    if (const QString why = whyNoMove(move.fault); !why.isEmpty() && !m.spielsituationShown)
        return QStringLiteral("Kein Zug: ") + why;
    if (unknown.isEmpty())
        return {};
    return QStringLiteral("Unbekannt: ") + unknown.join(QStringLiteral(", "));
}
