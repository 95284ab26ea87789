// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/tool/compoundsplit.h"

#include <QSet>
#include <QString>

// Tells a capitalised form that no source gives as a common noun, and that so might be a
// name, by what only common nouns are: a noun's ending (Einsamkeit, Zöpfchen, Motzerei,
// Neurose), a nominalised verb's genitive (Arbeitens), a collective of a verb (Geplätscher:
// plätschern), the Latin plural of a known
// noun (Logarithmen: Logarithmus, Prinzipien: Prinzip, Lemmata: Lemma) or a compound of
// known parts (CompoundSplit).
class CommonNoun
{
public:
    CommonNoun(const QSet<QString>& nounForms, const QSet<QString>& lowerCaseForms,
        const QSet<QString>& stems);

    bool judge(const QString& word) const;

private:
    bool isInfinitivesGenitive(QStringView word) const;
    bool isVerbCollective(QStringView word) const;
    bool isLatinPlural(QStringView word) const;

    const QSet<QString>& m_nounForms;
    const QSet<QString>& m_lowerCaseForms;
    CompoundSplit m_split;
};

// Endings only common nouns have, in their stem forms and the inflected ones a word list holds.
bool hasCommonNounEnding(QStringView word);
