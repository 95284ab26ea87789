// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

// The longest of the nouns a word ends in after two letters or more ("Tür" for "Zimmertür");
// empty when none.
QString lastNoun(const QString& word, const QSet<QString>& nouns);

// Tells a compound noun by its parts: "Siloturm" is Silo + Turm, "Sinneseindruck" Sinnes +
// Eindruck, "Sinterbecken" the stem of sintern + Becken. Every part has three letters or more;
// the last is a known noun form, the others are known nouns, or words or verb stems of four
// letters or more, each perhaps followed by the linking s.
class CompoundSplit
{
public:
    CompoundSplit(const QSet<QString>& nounForms, const QSet<QString>& lowerCaseForms);

    bool isCompound(const QString& word) const;

private:
    bool isLeadingPart(QStringView part) const;
    bool isNoun(QStringView part) const;

    const QSet<QString>& m_nounForms;
    const QSet<QString>& m_lowerCaseForms;
};
