// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"
#include "platform/printer.h"
#include "record/gamerecord.h"

#include <QList>
#include <QStringList>

#include <optional>

// The printed "Spielverlauf": a title, each player's total, then a table of the rows in a
// font of equally wide characters, small enough for the widest line to fit the page.
namespace recordprintout {

// Characters of the fixed-pitch font that fit an A4 or Letter page at 10 points between the
// printer's margins (170 mm; the font's characters are 0.6 em wide).
inline constexpr int kCharactersAtTenPoints = 78;
inline constexpr int kLargestPointSize = 10;
inline constexpr int kSmallestPointSize = 6;
// Longer names are cut, so that a name does not push the moves off the page.
inline constexpr int kLongestName = 16;

// Columns as wide as their widest cell, cut at widest where that is set.
struct Table
{
    struct Column
    {
        QString heading;
        bool right = false;
        qsizetype widest = 0; // 0: never cut
    };
    QList<Column> columns;
    QList<QStringList> rows;
};

// What the page shows below the record, such as its analysis.
struct Appendix
{
    QString title;
    QStringList lines;
    Table table;
};

QList<Printer::Line> document(
    const GameRecord& record, const std::optional<Appendix>& appendix = std::nullopt);
// On the default printer or as "spielverlauf.pdf" in "Spiele", as the help is printed.
void print(const GameRecord& record, const std::optional<Appendix>& appendix, Printer& printer,
    MessageBoxes& messages);

} // namespace recordprintout
