// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/toplistreport.h"

#include "lexicon/graphnotice.h"
#include "lexicon/lexicon.h"
#include "model/murmex.h"
#include "model/position.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "scoring/resultline.h"

namespace {

QString why(const TopListCheck::Other& other)
{
    // Fault::Lower, and any fault the switch does not name, falls through to "zu niedrig".
    switch (other.fault) {
    case TopListCheck::Fault::WrongScore:
        // With rightPoints 23 this reads "falsche Punktzahl (richtig: 23)".
        return QStringLiteral("falsche Punktzahl (richtig: %1)").arg(other.rightPoints);
    case TopListCheck::Fault::UnknownWords:
        return u"kein Wort: " + other.unknownWords.join(u", ");
    case TopListCheck::Fault::NotOnBoard:
        return QStringLiteral("kein Zug auf diesem Brett");
    case TopListCheck::Fault::NotOnRack:
        return QStringLiteral("mit diesem Bänkchen nicht legbar");
    case TopListCheck::Fault::TiedWithLast:
        // The place named is TopListCheck::kTop, the last place of the true list.
        return QStringLiteral("punktgleich mit Platz %1").arg(TopListCheck::kTop);
    case TopListCheck::Fault::Lower:
        break;
    }
    return QStringLiteral("zu niedrig");
}

QString shown(const std::optional<int>& sum)
{
    // A sum that is not set shows as a dash; 63 shows as "63".
    return sum ? QString::number(*sum) : QStringLiteral("–");
}

void tell(Platform& platform, const QString& text)
{
    platform.messages.inform(
        QStringLiteral("Top-Liste prüfen"), text, MessageBoxes::Icon::Information);
}

// The kept lines best first, as the result list shows them before it is cut to ten.
std::vector<Placement> keptMoves(const Murmex& m)
{
    std::vector<Placement> kept;
    // Ergebnisliste is read from its last line to its first; a line resultline::read cannot parse
    // is skipped without a message.
    for (int i = m.Ergebnisliste.count() - 1; i >= 0; --i) {
        if (std::optional<Placement> move = resultline::read(m.Ergebnisliste.line(i)))
            kept.push_back(std::move(*move));
    }
    return kept;
}

} // namespace

QString TopListReport::text() const
{
    QStringList lines{QStringLiteral("Die besten Züge")};
    for (const Row& row : best)
        lines.append(QStringLiteral("%1 %2   %3").arg(row.place, 3).arg(row.line, row.mark));
    // The heading for the player's other lines appears only when there are any.
    if (!others.isEmpty())
        lines.append(QStringLiteral("Weitere Zeilen der Liste"));
    for (const Row& row : others)
        lines.append(QStringLiteral("%1   %2").arg(row.line, row.mark));
    lines.append(sums);
    // Every line, the last included, ends with kClipboardLineBreak.
    return lines.join(kClipboardLineBreak) + kClipboardLineBreak;
}

TopListReport reportOf(const TopListCheck& check)
{
    TopListReport report;
    for (std::size_t i = 0; i < check.best.size(); ++i) {
        const TopListCheck::Listed& listed = check.best[i];
        // Places count from 1: the entry at index 0 gets "1.".
        report.best.append({QStringLiteral("%1.").arg(i + 1), resultline::compose(listed.move),
            listed.found ? QStringLiteral("gefunden") : QStringLiteral("fehlt"), listed.found});
    }
    for (const TopListCheck::Other& other : check.others)
        report.others.append({QString(), resultline::compose(other.line), why(other), false});
    for (const TopListCheck::Sum& sum : check.sums) {
        // A sum for places 5 with player 63 and best 80 reads "Top 5: 63 von 80"; an unset value
        // shows as "–".
        report.sums.append(QStringLiteral("Top %1: %2 von %3")
                               .arg(sum.places)
                               .arg(shown(sum.player), shown(sum.best)));
    }
    return report;
}

std::optional<TopListReport> topListReport(
    const Murmex& m, Platform& platform, const Lexicon& lexicon)
{
    // While the bag is shown no move counts, as for "Zugvorschläge".
    if (!m.bagHidden) {
        tell(platform,
            QStringLiteral(
                "Solange das Säckchen gezeigt wird, lässt sich die Top-Liste nicht prüfen."));
        return std::nullopt;
    }
    // The checks run in this order and the first that fails shows its message and ends without a
    // report, so an empty list is reported before an empty rack.
    const std::vector<Placement> kept = keptMoves(m);
    if (kept.empty()) {
        tell(platform,
            QStringLiteral("In der Ergebnisliste steht noch kein Zug. Erst Züge mit „Wort in "
                           "Top-Liste übernehmen“ sammeln, dann die Top-Liste prüfen."));
        return std::nullopt;
    }
    // The rack is judged on the position before the move, so a rack emptied by the tiles laid in
    // this move still passes.
    const Position position = positionBeforeTheMove(m);
    if (position.rack.empty()) {
        tell(platform, QStringLiteral("Auf dem Bänkchen liegt kein Buchstabe."));
        return std::nullopt;
    }
    // The word graph is checked last, after the cheaper checks on list and rack.
    if (!lexicon.graphAvailable()) {
        tell(platform, noTopListCheckWithoutGraph(lexicon.graphPath()));
        return std::nullopt;
    }
    // checkTopList runs only when all four checks passed.
    return reportOf(checkTopList(position, kept, lexicon));
}
