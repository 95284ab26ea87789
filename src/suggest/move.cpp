// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/move.h"

#include "lexicon/letters.h"

QChar Move::letterAt(int i) const
{
    // Decodes a letter the same way FoundMove::letterAt does: kBlankBit only turns the letter to
    // lower case.
    const QChar letter = letters::letter(letters[i] & ~kBlankBit);
    return (letters[i] & kBlankBit) ? letter.toLower() : letter;
}

QString Move::word() const
{
    QString text;
    // Each letter adds one character.
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += letterAt(i);
    return text;
}
