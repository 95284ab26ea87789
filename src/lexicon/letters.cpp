// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"

namespace letters {

namespace {
// The order fixes the labels: Ä is 27, Ö 28 and Ü 29, and letter() reads the same table back.
constexpr char16_t kUmlauts[] = {u'Ä', u'Ö', u'Ü'};
}

unsigned char label(QChar upperCaseLetter)
{
    const char16_t c = upperCaseLetter.unicode();
    // A maps to 1 and Z to 26, e.g. 'C' gives 'C' - 'A' + 1 = 3.
    if (c >= u'A' && c <= u'Z')
        return static_cast<unsigned char>(c - u'A' + 1);
    for (int i = 0; i < 3; ++i) {
        if (c == kUmlauts[i])
            return static_cast<unsigned char>(27 + i);
    }
    // Small letters, ß and all else fall through to 0.
    return 0;
}

QChar letter(unsigned char label)
{
    if (label >= 1 && label <= 26)
        return QChar(u'A' + label - 1);
    if (label >= 27 && label <= kCount)
        return QChar(kUmlauts[label - 27]);
    // Label 0 and anything above 29 give a null QChar.
    return {};
}

} // namespace letters
