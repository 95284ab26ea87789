// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/commonnoun.h"

#include <array>

namespace {

// The fewest letters a stem must keep once prefix and endings are taken off, e.g. Gefunkel keeps
// funkel, six letters.
constexpr qsizetype kMinStem = 3;

} // namespace

bool hasCommonNounEnding(QStringView word)
{
    static constexpr std::array kEndings{u"heit", u"heiten", u"keit", u"keiten", u"ung", u"ungen",
        u"ität", u"itäten", u"schaft", u"schaften", u"ismus", u"ismen", u"tum", u"tums", u"tümer",
        u"tümern", u"nis", u"nisse", u"nissen", u"nisses", u"tion", u"tionen", u"sion", u"sionen",
        u"ium", u"iums", u"chen", u"chens", u"lein", u"leins", u"ieren", u"ierens", u"erei",
        u"ereien", u"elei", u"eleien", u"graphie", u"graphien", u"grafie", u"grafien", u"metrie",
        u"metrien", u"logie", u"logien", u"sophie", u"sophien", u"nomie", u"nomien", u"pathie",
        u"pathien", u"therapie", u"therapien", u"skopie", u"skopien", u"tomie", u"tomien", u"istik",
        u"atik", u"etik", u"ptik", u"ktik", u"itis", u"itiden", u"ose", u"osen"};
    // Six letters at least, so a short word that merely ends alike, such as Rose with -ose, is not
    // taken; Neurose, seven letters, is.
    constexpr qsizetype kMinLength = 6;
    if (word.size() < kMinLength)
        return false;
    // Endings are compared with case, so they match the small letters after a noun's capital.
    for (const char16_t* ending : kEndings) {
        if (word.endsWith(QStringView(ending)))
            return true;
    }
    return false;
}

CommonNoun::CommonNoun(
    const QSet<QString>& nounForms, const QSet<QString>& lowerCaseForms, const QSet<QString>& stems)
    : m_nounForms(nounForms)
    , m_lowerCaseForms(lowerCaseForms)
    , m_split(nounForms, lowerCaseForms, stems)
{ }

bool CommonNoun::judge(const QString& word) const
{
    // The ending test needs no lookup; the compound split, which tries many cuts, comes last.
    return hasCommonNounEnding(word) || isInfinitivesGenitive(word) || isVerbCollective(word)
        || isLatinPlural(word) || m_split.isCompound(word);
}

// The genitive of a nominalised verb, which word lists hold beside the verb: Arbeitens.
bool CommonNoun::isInfinitivesGenitive(QStringView word) const
{
    // Arbeitens loses its s to give Arbeiten, which is looked up as arbeiten.
    if (!word.endsWith(u"ns"))
        return false;
    const QString infinitive = word.chopped(1).toString().toLower();
    return m_lowerCaseForms.contains(infinitive);
}

// Ge- and a verb's stem, perhaps with -e and a genitive: Gefunkel, Gegrinse, Geschwirrs.
bool CommonNoun::isVerbCollective(QStringView word) const
{
    if (!word.startsWith(u"Ge"))
        return false;
    // Gegrinse gives grinse, then grins after the e, and grinsen is found. Geschwirrs gives
    // schwirrs, then schwirr, and schwirren is found.
    QString stem = word.mid(2).toString();
    if (stem.endsWith(u"es"))
        stem.chop(2);
    else if (stem.endsWith(u's'))
        stem.chop(1);
    if (stem.endsWith(u'e'))
        stem.chop(1);
    // Gelee leaves only le once its e is dropped, which is too short to test.
    if (stem.size() < kMinStem)
        return false;
    return m_lowerCaseForms.contains(stem + u"en") || m_lowerCaseForms.contains(stem + u'n');
}

bool CommonNoun::isLatinPlural(QStringView word) const
{
    // The stem must keep three letters and, with the singular's ending, be a known noun form
    // spelled as the word is.
    const auto known = [this](QStringView stem, QStringView ending) {
        return stem.size() >= kMinStem && m_nounForms.contains(stem.toString() + ending);
    };
    // Lemmata less its last two letters is Lemma.
    if (word.endsWith(u"ata"))
        return known(word.chopped(2), u"");
    // Prinzipien gives Prinzip itself; Stadien gives Stad, and with -ium that is Stadium.
    if (word.endsWith(u"ien")) {
        const QStringView stem = word.chopped(3);
        if (known(stem, u"") || known(stem, u"ium") || known(stem, u"ion"))
            return true;
    }
    if (!word.endsWith(u"en"))
        return false;
    // An -ien word that matched nothing above is tried here too. Logarithmen gives Logarithm, and
    // with us that is Logarithmus.
    const QStringView stem = word.chopped(2);
    return known(stem, u"us") || known(stem, u"um") || known(stem, u"a") || known(stem, u"on");
}
