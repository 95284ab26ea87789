// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordform.h"

#include "lexicon/letters.h"

namespace {
constexpr qsizetype kMinLetters = 2;
// Lengths are counted after tileSpelling, so "Fuß" becomes "FUSS" with four letters.
constexpr qsizetype kMaxLetters = 15; // the board's width
} // namespace

std::optional<QString> normalisedWordForm(QStringView form)
{
    const QString word = tileSpelling(form);
    if (word.size() < kMinLetters || word.size() > kMaxLetters)
        return std::nullopt;
    for (const QChar c : word) {
        // Label 0 marks a character that no tile spells.
        if (letters::label(c) == 0)
            return std::nullopt;
    }
    return word;
}

QString tileSpelling(QStringView text)
{
    QString spelled = text.toString();
    // ß and ẞ are both replaced before upper-casing, so each becomes two S tiles.
    spelled.replace(QStringLiteral("ß"), QStringLiteral("SS"))
        .replace(QStringLiteral("ẞ"), QStringLiteral("SS"));
    return spelled.toUpper();
}
