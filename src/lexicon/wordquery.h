// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/wordsearch.h"

#include <QString>

#include <optional>

// The letters and the pattern of the "Wortsuche" as the player typed them: the query, or
// the German reason why there is none. Both empty give neither.
struct WordQueryReading
{
    std::optional<WordQuery> query;
    QString problem;
};

// Letters: the tiles, "?" a blank. Pattern: letters, "?" one letter, "*" any letters. Lower
// case counts as upper case, "ß" as "SS"; spaces are passed over.
WordQueryReading readWordQuery(QStringView letters, QStringView pattern);
