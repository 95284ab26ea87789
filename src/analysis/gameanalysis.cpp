// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/gameanalysis.h"

#include "analysis/recordposition.h"
#include "record/gamerecord.h"
#include "record/recordboard.h"

std::vector<AnalysedTurn> analyseGame(const GameRecord& record, const Lexicon& lexicon)
{
    std::vector<AnalysedTurn> turns;
    RecordBoard board;
    const QList<Entry>& entries = record.entries();
    // Every entry, turn or not, is played onto the board after its analysis. Each turn is
    // therefore searched on the board as it stood just before it.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (const auto* turn = std::get_if<Turn>(&entries.at(i))) {
            AnalysedTurn analysed{i, std::nullopt};
            // A turn without a recorded rack is still listed, with no analysis, so rows() can mark
            // it "nicht analysiert".
            if (turn->rack)
                analysed.analysis
                    = analyseTurn(recordPosition(board, *turn->rack), turn->move, lexicon);
            turns.push_back(std::move(analysed));
        }
        board.play(entries.at(i));
    }
    return turns;
}
