// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/analysisreport.h"

#include "analysis/playersummary.h"
#include "record/gamerecord.h"
#include "record/recordrows.h"
#include "scoring/resultline.h"

namespace {

const QString kNone = QStringLiteral("-");

// The entry is taken as a Turn. A placement shows as its result line, and any other move goes
// through recordrows::moveText.
QString playedText(const Entry& entry)
{
    const auto* placement = std::get_if<Placement>(&std::get<Turn>(entry).move);
    return placement ? resultline::compose(*placement) : recordrows::moveText(entry);
}

// Every line ends in a newline, so lines join by plain concatenation.
QString line(const QStringList& columns)
{
    return columns.join(u'\t') + u'\n';
}

// A turn entry without an owner is named as player 0, and a name missing from the list gives an
// empty column. The best move shows "-" when there is no analysis or no best move.
QString turnLine(int number, const GameRecord& record, const AnalysedTurn& turn,
    const QList<std::optional<int>>& owners)
{
    const Entry& entry = record.entries().at(turn.entry);
    const std::optional<TurnAnalysis>& analysis = turn.analysis;
    return line({QStringLiteral("Zug"), QString::number(number),
        record.players().names.value(owners.at(turn.entry).value_or(0)), playedText(entry),
        analysis && !analysis->best.empty() ? resultline::compose(analysis->best.front()) : kNone,
        analysis ? QString::number(analysis->rank) : kNone,
        analysis ? QString::number(analysis->missed) : kNone});
}

QString playerLine(const QString& name, const PlayerSummary& summary)
{
    const std::optional<int> percent = summary.percent();
    return line({QStringLiteral("Spieler"), name, QString::number(summary.played),
        QString::number(summary.best), percent ? QString::number(*percent) : kNone,
        QString::number(summary.missed),
        QString::number(summary.sevenTilesPlayed) + u'/'
            + QString::number(summary.sevenTilesPossible)});
}

} // namespace

QString analysisReport(const GameRecord& record, const std::vector<AnalysedTurn>& turns)
{
    // Owners are looked up once for all entries. Turns are numbered from 1 in the order given, not
    // by their entry index.
    const QList<std::optional<int>> owners = record.entryPlayers();
    QString report;
    int number = 0;
    for (const AnalysedTurn& turn : turns)
        report += turnLine(++number, record, turn, owners);
    const std::vector<PlayerSummary> summaries = summarise(record, turns);
    // Summaries are indexed by player, so summary i goes with name i, which is empty when the
    // record has no such name.
    for (std::size_t player = 0; player < summaries.size(); ++player)
        report += playerLine(record.players().names.value(qsizetype(player)), summaries[player]);
    return report;
}
