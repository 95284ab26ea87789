// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Judges a word the lexicon lacks: whether it is a compound of known parts. The core sees only
// this; the judge behind it (hunspell's compound rules) lives outside the core.
class CompoundJudge
{
public:
    virtual ~CompoundJudge() = default;
    // A word of upper-case A–Z, Ä, Ö, Ü as the tiles spell it ("SS" for "ß").
    virtual bool acceptsAsCompound(QStringView upperCaseWord) = 0;
};
