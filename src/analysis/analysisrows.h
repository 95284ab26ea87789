// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/gameanalysis.h"
#include "record/recordprintout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class GameRecord;
class Lexicon;

// What the "Spielverlauf" shows of an analysis beside the record's rows; the window only lays
// it out.
namespace analysisrows {

// What "Partie analysieren" found: every turn analysed and each player's sums, or, without the
// German words, nothing but why: every move would look unknown and none possible.
struct Outcome
{
    std::vector<AnalysedTurn> turns;
    QStringList summary;
};

Outcome analyse(const GameRecord& record, const Lexicon& lexicon);

struct Row
{
    QString best; // the best move as a result line, "nicht analysiert", "kein Zug"; empty
                  // for an entry that is no turn
    QString rank; // "3"
    QString missed; // "4"
    QString notes; // "Siebener möglich · Unbekannt: HAUSE"

    friend bool operator==(const Row&, const Row&) = default;
};

// One per entry of the record.
QList<Row> rows(const GameRecord& record, const std::vector<AnalysedTurn>& turns);

// One per player: "Anna: 68 von 75 möglichen Punkten (91 %), 7 verschenkt, Siebener: 1 von 1".
QStringList summaryLines(const GameRecord& record, const std::vector<AnalysedTurn>& turns);

// Printed below the record: the summary and a line per turn.
recordprintout::Appendix printout(const GameRecord& record, const Outcome& outcome);

// The best moves of the turn at the entry as result lines, or why there are none; nothing for
// an entry that is no turn.
QStringList bestMoves(const std::vector<AnalysedTurn>& turns, qsizetype entry);

} // namespace analysisrows
