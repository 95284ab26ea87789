// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/hilfe.h"

#include "help/hilfetext.h"
#include "printing/printoutcome.h"

void Hilfe::Form_Load()
{
    // Cleared first, so loading the window again does not repeat the text.
    List1.clear();
    for (const QString& line : hilfetext::lines())
        List1.addItem(line);
}

void Hilfe::Command2_Click(Printer& printer, MessageBoxes& messages)
{
    reportPrintOutcome(printer.printLines(printedDocument(), QStringLiteral("hilfe.pdf")),
        QStringLiteral("Hilfe"), messages);
}

QList<Printer::Line> Hilfe::printedDocument() const
{
    constexpr int kRegular = 10;
    constexpr int kTitle = 12;
    // A top margin of three empty regular lines; then the title indented 24 spaces, an empty bold
    // line, and each line that List1 shows now, indented 16 spaces at size 10.
    QList<Printer::Line> document(3, {QString(), kRegular, false});
    document.append(
        {QString(24, u' ') + QStringLiteral("Zettwigs Murmex-Calculator:"), kTitle, true});
    document.append({QString(), kTitle, true});
    for (const QString& line : List1.lines())
        document.append({QString(16, u' ') + line, kRegular, false});
    return document;
}
