// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordcheck.h"

#include "lexicon/lexicon.h"
#include "scoring/movescore.h"

QStringList unknownWords(const MoveScore& move, const Lexicon& lexicon)
{
    QStringList unknown;
    if (!move.counts())
        return unknown;
    for (const ScoredWord& scored : move.words) {
        const QString word = scored.letters.toUpper();
        if (!unknown.contains(word) && !lexicon.contains(word))
            unknown.append(word);
    }
    return unknown;
}

QString unknownWordsLine(const QStringList& unknown)
{
    if (unknown.isEmpty())
        return {};
    return QStringLiteral("Unbekannt: ") + unknown.join(QStringLiteral(", "));
}
