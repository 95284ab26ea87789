// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordprintout.h"

#include "printing/printoutcome.h"
#include "record/recordrows.h"

#include <algorithm>

namespace recordprintout {

namespace {

QString cut(const QString& text, qsizetype width)
{
    // The ellipsis takes the last place, so a cut cell is exactly width characters long:
    // "Maximiliane" at 6 gives "Maxim…".
    return text.size() <= width ? text : text.left(width - 1) + u'…';
}

QStringList tableLines(const Table& table)
{
    QList<qsizetype> widths;
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        // A column starts as wide as its heading, grows to its widest cell (a missing cell counts
        // as empty), then is capped at widest when that is set.
        qsizetype width = table.columns.at(i).heading.size();
        for (const QStringList& row : table.rows)
            width = std::max(width, row.value(i).size());
        if (table.columns.at(i).widest > 0)
            width = std::min(width, table.columns.at(i).widest);
        widths.append(width);
    }
    // Each cell is cut, then padded to its column's width on the left or right; cells are joined
    // by two blanks and trailing blanks are dropped.
    const auto line = [&table, &widths](const QStringList& texts) {
        QStringList cells;
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            const QString cell = cut(texts.value(i), widths.at(i));
            cells.append(table.columns.at(i).right ? cell.rightJustified(widths.at(i))
                                                   : cell.leftJustified(widths.at(i)));
        }
        QString joined = cells.join(QStringLiteral("  "));
        while (joined.endsWith(u' '))
            joined.chop(1);
        return joined;
    };
    QStringList headings;
    for (const Table::Column& column : table.columns)
        headings.append(column.heading);
    QStringList lines{line(headings)};
    for (const QStringList& row : table.rows)
        lines.append(line(row));
    return lines;
}

Table recordTable(const GameRecord& record)
{
    // Numbers are right-aligned; only the player column is cut, at kLongestName; the rest grow as
    // wide as their cells.
    Table table{{{QStringLiteral("Nr."), true}, {QStringLiteral("Spieler"), false, kLongestName},
                    {QStringLiteral("Bänkchen")}, {QStringLiteral("Zug")},
                    {QStringLiteral("Punkte"), true}, {QStringLiteral("Stand"), true}},
        {}};
    for (const recordrows::Row& row : recordrows::rows(record))
        table.rows.append({row.number, row.player, row.rack, row.move, row.points, row.total});
    return table;
}

} // namespace

QList<Printer::Line> document(const GameRecord& record, const std::optional<Appendix>& appendix)
{
    const QList<recordrows::PlayerTotal> totals = recordrows::totals(record);
    // The names column is as wide as the longest name, at most kLongestName, so all the totals
    // line up.
    qsizetype nameWidth = 0;
    for (const recordrows::PlayerTotal& total : totals)
        nameWidth = std::max(nameWidth, std::min<qsizetype>(total.name.size(), kLongestName));
    QStringList totalLines;
    for (const recordrows::PlayerTotal& total : totals) {
        // The total is padded to five places, never cut: "Anna" beside "Bernhard" gives "Anna
        // 98  am Zug".
        totalLines.append(cut(total.name, kLongestName).leftJustified(nameWidth) + u' '
            + QString::number(total.total).rightJustified(5)
            + (total.atTurn ? QStringLiteral("  am Zug") : QString()));
    }
    const QStringList table = tableLines(recordTable(record));
    const QStringList appendixTable = appendix ? tableLines(appendix->table) : QStringList();

    qsizetype widest = 0;
    // One point size serves every block, so the widest line of any of them decides it.
    for (const QString& line : table + totalLines + appendixTable)
        widest = std::max(widest, line.size());
    // 78 characters or fewer print at 10 points; 100 give 780 / 100 = 7 in integer arithmetic; 200
    // would give 3 and are raised to 6.
    const int pointSize = widest <= kCharactersAtTenPoints
        ? kLargestPointSize
        : std::max(kSmallestPointSize, int(kLargestPointSize * kCharactersAtTenPoints / widest));

    QList<Printer::Line> document;
    // The lines are never empty, since tableLines always yields the heading line; the headings are
    // added apart from the rows.
    const auto addTable = [&document, pointSize](const QStringList& lines) {
        document.append({lines.first(), pointSize, true, true});
        for (const QString& line : lines.mid(1))
            document.append({line, pointSize, false, true});
    };
    // The title keeps 14 points and the appendix title 12, whatever size the tables are printed
    // in.
    document.append({QStringLiteral("Spielverlauf"), 14, true});
    document.append({QString(), pointSize, false});
    for (const QString& line : totalLines)
        document.append({line, pointSize, false, true});
    document.append({QString(), pointSize, false});
    addTable(table);
    if (appendix) {
        document.append({QString(), pointSize, false});
        document.append({appendix->title, 12, true});
        // Sentences, which may be wider than the table: the printer wraps them.
        for (const QString& line : appendix->lines)
            document.append({line, pointSize, false});
        // An appendix table without rows is left out, with the blank line before it.
        if (!appendix->table.rows.isEmpty()) {
            document.append({QString(), pointSize, false});
            addTable(appendixTable);
        }
    }
    return document;
}

void print(const GameRecord& record, const std::optional<Appendix>& appendix, Printer& printer,
    MessageBoxes& messages)
{
    // The printer's result goes straight to reportPrintOutcome, which gives the user messages
    // about it.
    reportPrintOutcome(
        printer.printLines(document(record, appendix), QStringLiteral("spielverlauf.pdf")),
        QStringLiteral("Spielverlauf"), messages);
}

} // namespace recordprintout
