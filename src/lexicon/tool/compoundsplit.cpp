// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/compoundsplit.h"

#include "lexicon/tool/wordshape.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr qsizetype kMinPart = 3;
constexpr qsizetype kMinPrefixPart = 2; // um, ab, zu
// Shorter words in front are mostly particles, which make names as readily as words ("Her" +
// "mine", "Neu" + "stadt"), but for a verb's stem (Eilzuschlag) and the prepositions.
constexpr qsizetype kMinLowerCasePart = 4;
constexpr std::array kPrepositions{
    u"ab", u"an", u"auf", u"aus", u"bei", u"ein", u"mit", u"nach", u"um", u"vor", u"zu"};
// The last parts of place names, in the forms a word list may hold: after a stem that is no
// word (Noppen-, Sinai-) they make names more often than words. Land is left out: the
// countries are named by the German-English dictionary.
constexpr std::array kPlaceEndings{u"au", u"aue", u"bach", u"bachs", u"berg", u"bergs", u"born",
    u"brück", u"brücke", u"brunn", u"brunnen", u"burg", u"burgs", u"dorf", u"dorfs", u"feld",
    u"felde", u"felds", u"furt", u"hafen", u"hagen", u"hain", u"hausen", u"heim", u"heims", u"hof",
    u"hofs", u"holz", u"horn", u"insel", u"joch", u"kirch", u"kirchen", u"leben", u"markt",
    u"münster", u"platz", u"rath", u"reuth", u"rode", u"see", u"sees", u"stadt", u"stedt", u"stein",
    u"steins", u"straße", u"strasse", u"tal", u"tals", u"tales", u"wald", u"walde", u"walds",
    u"weiler", u"wies", u"wiesen"};
// Family names made of words (Neumeier, Grossbauer) are no compounds at all. Mann is left out
// for the many words on -mann (Chemiekaufmann).
constexpr std::array kFamilyNameEndings{u"bauer", u"bauers", u"berger", u"bergers", u"maier",
    u"maiers", u"meier", u"meiers", u"müller", u"müllers", u"schmidt", u"schmidts"};

template <std::size_t N>
bool endsWithOneOf(const QString& word, const std::array<const char16_t*, N>& endings)
{
    const QString lower = word.toLower();
    return std::any_of(endings.begin(), endings.end(),
        [&lower](const char16_t* ending) { return lower.endsWith(QStringView(ending)); });
}
} // namespace

CompoundSplit::CompoundSplit(
    const QSet<QString>& nounForms, const QSet<QString>& lowerCaseForms, const QSet<QString>& stems)
    : m_nounForms(nounForms)
    , m_lowerCaseForms(lowerCaseForms)
    , m_stems(stems)
{ }

bool CompoundSplit::isNoun(QStringView part) const
{
    return m_nounForms.contains(wordshape::capitalised(part));
}

bool CompoundSplit::isLeadingPart(QStringView part, bool anyStem) const
{
    const QString lower = part.toString().toLower();
    if (std::find(kPrepositions.begin(), kPrepositions.end(), QStringView(lower))
        != kPrepositions.end())
        return true;
    if (part.size() < kMinPart)
        return false;
    // A weak verb's stem: eil- of eilen, eilte.
    if (isNoun(part)
        || (m_lowerCaseForms.contains(lower + u"en") && m_lowerCaseForms.contains(lower + u"te")))
        return true;
    // Any stem the dictionary has, a noun without its final e (Erd-).
    if (anyStem
        && (m_stems.contains(wordshape::capitalised(part))
            || isNoun(QString(part.toString() + u'e'))))
        return true;
    return part.size() >= kMinLowerCasePart
        && (m_lowerCaseForms.contains(lower) || m_lowerCaseForms.contains(lower + u'n')
            || m_lowerCaseForms.contains(lower + u"en"));
}

bool CompoundSplit::isCompound(const QString& word) const
{
    if (endsWithOneOf(word, kFamilyNameEndings))
        return false;
    // Any stem finds every split the known parts alone find.
    return splits(word, !endsWithOneOf(word, kPlaceEndings));
}

bool CompoundSplit::splits(const QString& word, bool anyStem) const
{
    const qsizetype n = word.size();
    // splits[i]: the letters from i on are parts ending in a noun.
    std::vector<char> splits(static_cast<std::size_t>(n + 1), 0);
    for (qsizetype i = n - kMinPart; i >= 0; --i) {
        bool split = i > 0 && isNoun(QStringView(word).mid(i));
        for (qsizetype j = i + kMinPrefixPart; !split && j <= n - kMinPart; ++j) {
            if (!splits[static_cast<std::size_t>(j)])
                continue;
            const QStringView part = QStringView(word).mid(i, j - i);
            split = isLeadingPart(part, anyStem)
                || (part.endsWith(u's') && part.size() > kMinPart
                    && isLeadingPart(part.chopped(1), anyStem));
        }
        splits[static_cast<std::size_t>(i)] = split ? 1 : 0;
    }
    return splits[0] != 0;
}

QString lastNoun(const QString& word, const QSet<QString>& nouns)
{
    for (qsizetype i = 2; i <= word.size() - kMinPart; ++i) {
        const QString part = wordshape::capitalised(QStringView(word).mid(i));
        if (nouns.contains(part))
            return part;
    }
    return {};
}
