// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/foundmove.h"

#include "lexicon/letters.h"

// The label without kBlankBit picks the letter; the bit only decides its case, so a blank laid as
// E reads as "e".
QChar FoundMove::letterAt(int i) const
{
    const QChar letter = letters::letter(letters[i] & ~kBlankBit);
    return (letters[i] & kBlankBit) ? letter.toLower() : letter;
}

Placement FoundMove::placement() const
{
    QString word;
    word.reserve(length);
    for (int i = 0; i < length; ++i)
        word += letterAt(i);
    return {first, down, word, score};
}

bool FoundMove::places(const Placement& line) const
{
    // A Placement's length comes from its word, so a word of another length fails here before any
    // letter is compared, and line.word.at(i) stays in range below.
    if (first != line.first || down != line.down || length != line.length())
        return false;
    for (int i = 0; i < length; ++i) {
        if (letterAt(i) != line.word.at(i))
            return false;
    }
    return true;
}
