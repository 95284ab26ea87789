// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/turnanalysis.h"

#include <QtGlobal>

#include <optional>
#include <vector>

class GameRecord;
class Lexicon;

// A turn of a record and what the search says of it.
struct AnalysedTurn
{
    qsizetype entry = 0; // among the record's entries
    // Nothing for a turn whose rack is unknown: it is not analysed.
    std::optional<TurnAnalysis> analysis;
};

// Every turn of the record in order, each searched on the board as the record laid it before
// the turn.
std::vector<AnalysedTurn> analyseGame(const GameRecord& record, const Lexicon& lexicon);
