// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/compoundsplit.h"

#include "lexicon/tool/wordshape.h"

#include <vector>

namespace {
constexpr qsizetype kMinPart = 3;
// Shorter words in front are mostly particles, which make names as readily as words ("Her" +
// "mine", "Neu" + "stadt").
constexpr qsizetype kMinLowerCasePart = 4;
} // namespace

CompoundSplit::CompoundSplit(const QSet<QString>& nounForms, const QSet<QString>& lowerCaseForms)
    : m_nounForms(nounForms)
    , m_lowerCaseForms(lowerCaseForms)
{ }

bool CompoundSplit::isNoun(QStringView part) const
{
    return m_nounForms.contains(wordshape::capitalised(part));
}

bool CompoundSplit::isLeadingPart(QStringView part) const
{
    if (isNoun(part))
        return true;
    if (part.size() < kMinLowerCasePart)
        return false;
    const QString lower = part.toString().toLower();
    return m_lowerCaseForms.contains(lower) || m_lowerCaseForms.contains(lower + u"en")
        || m_lowerCaseForms.contains(lower + u'n');
}

bool CompoundSplit::isCompound(const QString& word) const
{
    const qsizetype n = word.size();
    // splits[i]: the letters from i on are parts ending in a noun.
    std::vector<char> splits(static_cast<std::size_t>(n + 1), 0);
    for (qsizetype i = n - kMinPart; i >= 0; --i) {
        bool split = i > 0 && isNoun(QStringView(word).mid(i));
        for (qsizetype j = i + kMinPart; !split && j <= n - kMinPart; ++j) {
            if (!splits[static_cast<std::size_t>(j)])
                continue;
            const QStringView part = QStringView(word).mid(i, j - i);
            split = isLeadingPart(part)
                || (part.endsWith(u's') && part.size() > kMinPart
                    && isLeadingPart(part.chopped(1)));
        }
        splits[static_cast<std::size_t>(i)] = split ? 1 : 0;
    }
    return n >= 2 * kMinPart && splits[0];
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
