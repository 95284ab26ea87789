// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/compoundjudge.h"

#include <QStringList>

#include <utility>

// Accepts the words it is given as compounds and keeps every word it was asked about.
struct FakeCompoundJudge final : CompoundJudge
{
    explicit FakeCompoundJudge(QStringList accepted = {})
        : compounds(std::move(accepted))
    { }

    bool acceptsAsCompound(QStringView upperCaseWord) override
    {
        asked.append(upperCaseWord.toString());
        return compounds.contains(upperCaseWord);
    }

    QStringList compounds;
    QStringList asked;
};
