// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/resultlists.h"

#include "model/murmex.h"
#include "scoring/resultline.h"

#include <numeric>
#include <vector>

namespace {

// The length the list is cut to when "maximal 10 Wörter" is chosen.
constexpr int kShortListLength = 10;

// The scores of the list as shown, without its separators.
std::vector<int> scoresOf(const ListBox& list)
{
    std::vector<int> scores;
    scores.reserve(std::size_t(list.count()));
    for (const QString& line : list.lines()) {
        // Separators carry no score and would otherwise count as lines.
        if (line != resultline::kSeparator)
            scores.push_back(resultline::scoreOf(line));
    }
    return scores;
}

QString shownSum(std::span<const int> scores, int places)
{
    const std::optional<int> sum = topSum(scores, places);
    return sum ? QString::number(*sum) : QString();
}

} // namespace

bool addResultLine(Murmex& m, const QString& line)
{
    // Whole lines are compared, score field included.
    if (m.Ergebnisliste.contains(line))
        return false;
    m.Ergebnisliste.addItem(line);
    return true;
}

void liste_aktualisieren(Murmex& m)
{
    ListBox& shown = m.ergebnis_sortiert;
    shown.clear();
    // Copied in reverse, so the last line of Ergebnisliste is shown first.
    for (int i = m.Ergebnisliste.count() - 1; i >= 0; --i)
        shown.addItem(m.Ergebnisliste.line(i));
    // Lines are cut from the end, so the first ten stay.
    if (m.Option1.isSelected(option::kMaximumTen))
        while (shown.count() > kShortListLength)
            shown.removeItem(shown.count() - 1);
    // From the back, so that each insertion moves the earlier separators down.
    for (int place : {20, 10, 5})
        if (shown.count() >= place)
            shown.insertItem(place, resultline::kSeparator.toString());
    // The sums are read from the shown list. With the 10-line cut, Top_20 therefore stays empty.
    tops(m);
}

void tops(Murmex& m)
{
    const std::vector<int> scores = scoresOf(m.ergebnis_sortiert);
    m.Top_5.setText(shownSum(scores, 5));
    m.Top_10.setText(shownSum(scores, 10));
    m.Top_20.setText(shownSum(scores, 20));
}

std::optional<int> topSum(std::span<const int> scoresBestFirst, int places)
{
    // Negative places, or more places than there are scores, give nothing. Zero places give 0.
    if (places < 0 || std::size_t(places) > scoresBestFirst.size())
        return std::nullopt;
    return std::accumulate(scoresBestFirst.begin(), scoresBestFirst.begin() + places, 0);
}

void listen_löschen(Murmex& m)
{
    // The points frame shows "0" rather than going blank.
    m.punkte.setText(QStringLiteral("0"));
    m.gelegt.clear();
    m.clearWordLists();
    m.Ergebnisliste.clear();
    m.ergebnis_sortiert.clear();
    m.clearTops();
}
