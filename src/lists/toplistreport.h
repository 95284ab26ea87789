// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/toplistcheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Lexicon;
struct Murmex;
struct Platform;

// What the window "Top-Liste prüfen" shows; it only lays it out.
struct TopListReport
{
    struct Row
    {
        QString place; // "1." for the true Top 20, empty for the player's other lines
        QString line; // as a result line: " 23 HAUS H8 - H11"
        QString mark; // "gefunden", "fehlt" or why a line of the player's is not among them
        bool found = false; // stands out

        friend bool operator==(const Row&, const Row&) = default;
    };

    QList<Row> best;
    QList<Row> others;
    QStringList sums; // "Top 5: 63 von 80"; "–" while a list is shorter

    // Everything, one row a line, for the clipboard and with its line breaks.
    QString text() const;
};

TopListReport reportOf(const TopListCheck& check);

// "Top-Liste prüfen" (F8): the lines kept in the result list against the true best moves for
// the rack, the tiles laid in this move counted back on it. Neither the list nor the board
// changes. When there is nothing to compare, or the German words cannot be read, a message
// says why and there is no report.
std::optional<TopListReport> topListReport(
    const Murmex& m, Platform& platform, const Lexicon& lexicon);
