// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordcheck.h"

#include "lexicon/lexicon.h"
#include "model/murmex.h"
#include "scoring/faulttext.h"
#include "scoring/movescore.h"

// Any unknown word makes the move Unknown; otherwise any compound makes it Compound.
WordGrade MoveWordCheck::grade() const
{
    if (!unknown.isEmpty())
        return WordGrade::Unknown;
    return compound.isEmpty() ? WordGrade::Known : WordGrade::Compound;
}

MoveWordCheck checkMoveWords(
    const MoveScore& move, const Lexicon& lexicon, CompoundJudge* compounds)
{
    MoveWordCheck check;
    // Without the German words every word would look unknown; the player is told once instead.
    if (!move.counts() || !lexicon.graphAvailable())
        return check;
    for (const ScoredWord& scored : move.words) {
        // Words are compared in upper case, so a word the move forms twice is listed once, under
        // its first grade.
        const QString word = scored.letters.toUpper();
        if (check.unknown.contains(word) || check.compound.contains(word))
            continue;
        switch (gradeWord(word, lexicon, compounds)) {
        case WordGrade::Known:
            break;
        case WordGrade::Compound:
            check.compound.append(word);
            break;
        case WordGrade::Unknown:
            check.unknown.append(word);
            break;
        }
    }
    return check;
}

QString moveCheckLine(const Murmex& m, const MoveScore& move, const MoveWordCheck& check)
{
    // A fault reason is shown only while no game situation is shown. An empty reason falls through
    // to the word lists.
    if (const QString why = whyNoMove(move.fault); !why.isEmpty() && !m.spielsituationShown)
        return QStringLiteral("Kein Zug: ") + why;
    const QString separator = QStringLiteral(", ");
    QStringList parts;
    if (!check.unknown.isEmpty())
        parts.append(u"Unbekannt: " + check.unknown.join(separator));
    if (!check.compound.isEmpty())
        parts.append(u"Zusammengesetzt: " + check.compound.join(separator));
    // When both lists are empty, the joined text is empty.
    return parts.join(QStringLiteral(" · "));
}
