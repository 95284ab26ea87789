// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysisrows.h"

#include "analysis/playersummary.h"
#include "lexicon/graphnotice.h"
#include "lexicon/lexicon.h"
#include "record/gamerecord.h"
#include "scoring/resultline.h"

#include <algorithm>

namespace analysisrows {

namespace {

// Shown in the best-move column of a turn whose rack is unknown. An entry that is no turn keeps an
// empty best move instead.
const QString kNotAnalysed = QStringLiteral("nicht analysiert");
const QString kNoMove = QStringLiteral("kein Zug");

// A row for one turn. Only the first of the analysis's best moves is shown; rank, points missed
// and notes are written out as text.
Row rowOf(const std::optional<TurnAnalysis>& analysis)
{
    // Without an analysis, only the best-move column says so; rank, points missed and notes stay
    // empty.
    if (!analysis)
        return {kNotAnalysed, {}, {}, {}};
    QStringList notes;
    if (analysis->sevenTilesMissed())
        notes.append(QStringLiteral("Siebener möglich"));
    if (!analysis->unknownWords.isEmpty())
        notes.append(u"Unbekannt: " + analysis->unknownWords.join(QStringLiteral(", ")));
    // If the search found no move, the column reads "kein Zug". The notes are joined with " · ",
    // e.g. "Siebener möglich · Unbekannt: HAUSE".
    return {analysis->best.empty() ? kNoMove : resultline::compose(analysis->best.front()),
        QString::number(analysis->rank), QString::number(analysis->missed),
        notes.join(QStringLiteral(" · "))};
}

QString summaryLine(const QString& name, const PlayerSummary& summary)
{
    const std::optional<int> percent = summary.percent();
    // The percentage in brackets is left out when percent() has none, that is, while the player's
    // best points are zero.
    return name + u": " + QString::number(summary.played) + u" von " + QString::number(summary.best)
        + u" möglichen Punkten" + (percent ? u" (" + QString::number(*percent) + u" %)" : QString())
        + u", " + QString::number(summary.missed) + u" verschenkt, Siebener: "
        + QString::number(summary.sevenTilesPlayed) + u" von "
        + QString::number(summary.sevenTilesPossible);
}

} // namespace

Outcome analyse(const GameRecord& record, const Lexicon& lexicon)
{
    // Without the word graph, the outcome has no turns, and its summary is the single line that
    // says why; rows() then leaves every row empty.
    if (!lexicon.graphAvailable())
        return {{}, {noAnalysisWithoutGraph(lexicon.graphPath())}};
    // The summary is built from the same turns the outcome carries, so the table and the sums
    // always agree.
    std::vector<AnalysedTurn> turns = analyseGame(record, lexicon);
    QStringList summary = summaryLines(record, turns);
    return {std::move(turns), std::move(summary)};
}

QList<Row> rows(const GameRecord& record, const std::vector<AnalysedTurn>& turns)
{
    // Starts with one default row per entry, with an empty best move. Only the entries that
    // analysed turns name are filled, and an entry index past the record's end is ignored.
    QList<Row> rows(record.entries().size());
    for (const AnalysedTurn& turn : turns) {
        if (turn.entry < rows.size())
            rows[turn.entry] = rowOf(turn.analysis);
    }
    return rows;
}

QStringList summaryLines(const GameRecord& record, const std::vector<AnalysedTurn>& turns)
{
    const std::vector<PlayerSummary> summaries = summarise(record, turns);
    QStringList lines;
    // The player's name is taken with value(), so a player without a name in the list gets an
    // empty one.
    for (std::size_t player = 0; player < summaries.size(); ++player)
        lines.append(
            summaryLine(record.players().names.value(qsizetype(player)), summaries[player]));
    return lines;
}

recordprintout::Appendix printout(const GameRecord& record, const Outcome& outcome)
{
    // Several notes would push the table off the page; they are cut, as in the window's column.
    constexpr qsizetype kWidestNotes = 30;
    recordprintout::Appendix appendix{QStringLiteral("Analyse"), outcome.summary,
        {{{QStringLiteral("Nr."), true}, {QStringLiteral("Bester Zug")},
             {QStringLiteral("Rang"), true}, {QStringLiteral("verschenkt"), true},
             {QStringLiteral("Hinweis"), false, kWidestNotes}},
            {}}};
    const QList<Row> all = rows(record, outcome.turns);
    // Rows with an empty best move are entries that are no turn, and they are skipped. "Nr." is
    // the entry's 1-based index, so the numbers can jump, e.g. 1, 2, 4.
    for (qsizetype entry = 0; entry < all.size(); ++entry) {
        const Row& row = all.at(entry);
        if (!row.best.isEmpty())
            appendix.table.rows.append(
                {QString::number(entry + 1), row.best, row.rank, row.missed, row.notes});
    }
    return appendix;
}

QStringList bestMoves(const std::vector<AnalysedTurn>& turns, qsizetype entry)
{
    // The entry is looked up among the analysed turns. Finding none means the entry is no turn, so
    // the list stays empty.
    const auto turn = std::find_if(turns.begin(), turns.end(),
        [entry](const AnalysedTurn& analysed) { return analysed.entry == entry; });
    if (turn == turns.end())
        return {};
    if (!turn->analysis)
        return {QStringLiteral("Nicht analysiert: das Bänkchen ist unbekannt.")};
    if (turn->analysis->best.empty())
        return {QStringLiteral("Kein Zug möglich.")};
    QStringList lines;
    // Every best move is listed, in the order the analysis holds them.
    for (const Placement& move : turn->analysis->best)
        lines.append(resultline::compose(move));
    return lines;
}

} // namespace analysisrows
