// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <span>

struct Murmex;

// Keeps a result line in Ergebnisliste unless the same line is there already; true when it
// was added. The visible list is rebuilt by liste_aktualisieren.
bool addResultLine(Murmex& m, const QString& line);
// Rebuilds ergebnis_sortiert from Ergebnisliste: best first, cut to 10 lines when
// "maximal 10 Wörter" is chosen, separators after places 5, 10 and 20; then the Top sums.
void liste_aktualisieren(Murmex& m);
// Top_5, Top_10, Top_20: the sums of the best 5, 10 or 20 scores, empty while there are fewer.
void tops(Murmex& m);
// The sum of the first `places` scores of a list best first; nothing while it holds fewer.
std::optional<int> topSum(std::span<const int> scoresBestFirst, int places);
// Clears the move's lists and all results of the turn.
void listen_löschen(Murmex& m);
