// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordcheck.h"

#include "lexicon/lexicon.h"
#include "model/murmex.h"
#include "model/placedline.h"
#include "model/statestring.h"
#include "scoring/rechnen.h"

QStringList unknownWords(const Murmex& m, const Lexicon& lexicon)
{
    QStringList unknown;
    if (!moveCounts(m))
        return unknown;
    for (const ListBox& list : m.protokoll) {
        // A list of one tile is no word; rechnen scores none.
        if (list.count() < 2)
            continue;
        QString word;
        for (const QString& line : list.lines())
            word += state::letter(placed::stateOf(line)).toUpper();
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
