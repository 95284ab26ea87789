// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgrade.h"

#include "lexicon/compoundjudge.h"
#include "lexicon/lexicon.h"

WordGrade gradeWord(QStringView upperCaseWord, const Lexicon& lexicon, CompoundJudge* compounds)
{
    // The lexicon is asked first, so a word that is both stored and splittable grades as Known,
    // the better grade.
    if (lexicon.contains(upperCaseWord))
        return WordGrade::Known;
    if (compounds && compounds->acceptsAsCompound(upperCaseWord))
        return WordGrade::Compound;
    return WordGrade::Unknown;
}
