// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

// The longest of the nouns a word ends in after two letters or more ("Tür" for "Zimmertür");
// empty when none.
QString lastNoun(const QString& word, const QSet<QString>& nouns);

// Tells a compound noun by its parts: "Siloturm" is Silo + Turm, "Sinneseindruck" Sinnes +
// Eindruck, "Sinterbecken" the stem of sintern + Becken, "Umland" um + Land. The last part is a
// known noun form of three letters or more; the others are prepositions, known nouns and weak
// verbs' stems of three letters or more, or words of four, each perhaps followed by the
// linking s. Where the last part is none that places are named with (Berg, Dorf, Tal …), a
// part may also be any stem the dictionary has ("Bison" + "bestand") or lack its final e
// ("Erd" + "gewächs").
class CompoundSplit
{
public:
    CompoundSplit(const QSet<QString>& nounForms, const QSet<QString>& lowerCaseForms,
        const QSet<QString>& stems);

    bool isCompound(const QString& word) const;

private:
    bool splits(const QString& word, bool anyStem) const;
    bool isLeadingPart(QStringView part, bool anyStem) const;
    bool isNoun(QStringView part) const;

    const QSet<QString>& m_nounForms;
    const QSet<QString>& m_lowerCaseForms;
    const QSet<QString>& m_stems;
};
