// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordprintout.h"

#include "printing/printoutcome.h"
#include "record/recordrows.h"

#include <algorithm>
#include <functional>

namespace recordprintout {

namespace {

QString cut(const QString& text, qsizetype width)
{
    return text.size() <= width ? text : text.left(width - 1) + u'…';
}

struct Column
{
    QString heading;
    QString recordrows::Row::*field;
    bool right = false;
    qsizetype width = 0;
};

QString tableLine(const QList<Column>& columns, const std::function<QString(const Column&)>& text)
{
    QStringList cells;
    for (const Column& column : columns) {
        const QString cell = cut(text(column), column.width);
        cells.append(
            column.right ? cell.rightJustified(column.width) : cell.leftJustified(column.width));
    }
    QString line = cells.join(QStringLiteral("  "));
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

} // namespace

QList<Printer::Line> document(const GameRecord& record)
{
    using recordrows::Row;
    const QList<Row> rows = recordrows::rows(record);
    QList<Column> columns{{QStringLiteral("Nr."), &Row::number, true},
        {QStringLiteral("Spieler"), &Row::player}, {QStringLiteral("Bänkchen"), &Row::rack},
        {QStringLiteral("Zug"), &Row::move}, {QStringLiteral("Punkte"), &Row::points, true},
        {QStringLiteral("Stand"), &Row::total, true}};
    for (Column& column : columns) {
        column.width = column.heading.size();
        for (const Row& row : rows)
            column.width = std::max(column.width, (row.*column.field).size());
    }
    columns[1].width = std::min<qsizetype>(columns[1].width, kLongestName);

    QStringList table{tableLine(columns, [](const Column& column) { return column.heading; })};
    for (const Row& row : rows)
        table.append(
            tableLine(columns, [&row](const Column& column) { return row.*column.field; }));

    const QList<recordrows::PlayerTotal> totals = recordrows::totals(record);
    qsizetype nameWidth = 0;
    for (const recordrows::PlayerTotal& total : totals)
        nameWidth = std::max(nameWidth, std::min<qsizetype>(total.name.size(), kLongestName));
    QStringList totalLines;
    for (const recordrows::PlayerTotal& total : totals) {
        totalLines.append(cut(total.name, kLongestName).leftJustified(nameWidth) + u' '
            + QString::number(total.total).rightJustified(5)
            + (total.atTurn ? QStringLiteral("  am Zug") : QString()));
    }

    qsizetype widest = 0;
    for (const QString& line : table + totalLines)
        widest = std::max(widest, line.size());
    const int pointSize = widest <= kCharactersAtTenPoints
        ? kLargestPointSize
        : std::max(kSmallestPointSize, int(kLargestPointSize * kCharactersAtTenPoints / widest));

    QList<Printer::Line> document;
    document.append({QStringLiteral("Spielverlauf"), 14, true});
    document.append({QString(), pointSize, false});
    for (const QString& line : totalLines)
        document.append({line, pointSize, false, true});
    document.append({QString(), pointSize, false});
    document.append({table.takeFirst(), pointSize, true, true});
    for (const QString& line : table)
        document.append({line, pointSize, false, true});
    return document;
}

void print(const GameRecord& record, Printer& printer, MessageBoxes& messages)
{
    reportPrintOutcome(printer.printLines(document(record), QStringLiteral("spielverlauf.pdf")),
        QStringLiteral("Spielverlauf"), messages);
}

} // namespace recordprintout
