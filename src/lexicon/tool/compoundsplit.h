// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

// The longest of the nouns a word ends in after two letters or more ("Tür" for "Zimmertür");
// empty when none.
QString lastNoun(const QString& word, const QSet<QString>& nouns);

// Tells a compound noun by its parts: "Siloturm" is Silo + Turm, "Sinneseindruck" Sinnes +
// Eindruck, "Sinterbecken" the stem of sintern + Becken, "Umland" um + Land, "Bisonbestand"
// a stem of the dictionary + Bestand, "Erdgewächs" Erde without its e + Gewächs. The last part
// is a known noun form of three letters or more; the others are prepositions, nouns and weak
// verbs' stems of three letters or more, or words of four, each perhaps followed by the
// linking s; other stems and nouns without their e only where the word does not end as place
// names do (Berg, Dorf …). A word ending as family names do (Meier, Mann …) is none.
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
