// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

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
