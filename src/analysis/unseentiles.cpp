// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/unseentiles.h"

#include "record/turn.h"
#include "tiles/tileletters.h"

UnseenTiles unseenTiles(const Murmex& m)
{
    UnseenTiles unseen;
    // bagLetters gives them sorted, so equal letters stand together.
    for (const QChar letter : bagLetters(m)) {
        // A new pair starts whenever the letter changes, so "AAB" gives (A, 2) and (B, 1).
        if (unseen.counts.isEmpty() || unseen.counts.constLast().first != letter)
            unseen.counts.append({letter, 0});
        ++unseen.counts.last().second;
        ++unseen.total;
        // Each tile goes to exactly one of blanks, vowels and consonants, so the three add up to
        // total.
        if (letter == kRackBlank)
            ++unseen.blanks;
        else if (isVowel(letter))
            ++unseen.vowels;
        else
            ++unseen.consonants;
    }
    return unseen;
}

bool isVowel(QChar letter)
{
    // toUpper lets a lower-case letter count as a vowel too.
    return QStringView(u"AEIOUÄÖÜ").contains(letter.toUpper());
}

QString unseenSummary(const UnseenTiles& unseen)
{
    // Only a count of exactly 1 takes the singular; 0 reads "0 Steine".
    const auto counted = [](int count, const char* one, const char* many) {
        return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
    };
    QString text = u"Noch im Spiel: " + counted(unseen.total, "Stein", "Steine") + u", "
        + counted(unseen.vowels, "Vokal", "Vokale") + u", "
        + counted(unseen.consonants, "Konsonant", "Konsonanten");
    // Blanks are named only when some remain.
    if (unseen.blanks > 0)
        text += u", " + counted(unseen.blanks, "Blanko", "Blankos");
    return text;
}

QString unseenLetters(const UnseenTiles& unseen)
{
    QStringList parts;
    for (const auto& [letter, count] : unseen.counts)
        parts.append(QStringLiteral("%1 %2").arg(letter).arg(count));
    return parts.join(u"  ");
}
