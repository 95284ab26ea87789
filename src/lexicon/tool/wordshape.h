// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace wordshape {

// USA, GmbH, kW: a capital after the first letter makes an abbreviation or a symbol, as
// does a form without a vowel (km, ppm, Pkw); never a word.
inline bool isAbbreviation(QStringView word)
{
    for (const QChar c : word.mid(1)) {
        if (c.isUpper())
            return true;
    }
    for (const QChar c : word) {
        if (QStringView(u"aeiouyäöüAEIOUYÄÖÜ").contains(c))
            return false;
    }
    return true;
}

inline bool isCapitalised(QStringView word)
{
    return !word.isEmpty() && word.front().isUpper();
}

inline QString capitalised(QStringView word)
{
    return word.left(1).toString().toUpper() + word.mid(1);
}

} // namespace wordshape

namespace wordshape {

// Endings only common nouns have (Einsamkeit, Zöpfchen, Sinnieren), in their stem forms and
// the inflected ones a word list holds.
inline bool hasCommonNounEnding(QStringView word)
{
    static constexpr std::array kEndings{u"heit", u"heiten", u"keit", u"keiten", u"ung", u"ungen",
        u"ität", u"itäten", u"schaft", u"schaften", u"ismus", u"ismen", u"tum", u"tums", u"tümer",
        u"tümern", u"nis", u"nisse", u"nissen", u"nisses", u"tion", u"tionen", u"sion", u"sionen",
        u"ium", u"iums", u"chen", u"chens", u"lein", u"leins", u"ieren", u"ierens"};
    constexpr qsizetype kMinLength = 6;
    if (word.size() < kMinLength)
        return false;
    for (const char16_t* ending : kEndings) {
        if (word.endsWith(QStringView(ending)))
            return true;
    }
    return false;
}

} // namespace wordshape
