// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/compoundjudge.h"

#include <QString>

#include <memory>

class Hunspell;

// hunspell's compound rules with Debian's German dictionary (hunspell-de-de-frami). The
// dictionary is read for the first word judged; where it is missing or unreadable, no word is
// a compound.
class HunspellCompoundJudge final : public CompoundJudge
{
public:
    HunspellCompoundJudge(); // the dictionary the word graph is built from
    HunspellCompoundJudge(QString affixPath, QString dictionaryPath);
    ~HunspellCompoundJudge() override;
    HunspellCompoundJudge(const HunspellCompoundJudge&) = delete;
    HunspellCompoundJudge& operator=(const HunspellCompoundJudge&) = delete;

    // Only a word hunspell accepts as a compound: one it knows as a single entry is not.
    bool acceptsAsCompound(QStringView upperCaseWord) override;

private:
    enum class Encoding { Utf8, Latin1 };

    Hunspell* dictionary();

    QString m_affixPath;
    QString m_dictionaryPath;
    bool m_readTried = false;
    std::unique_ptr<Hunspell> m_hunspell; // null when it cannot be used
    Encoding m_encoding = Encoding::Utf8;
};
