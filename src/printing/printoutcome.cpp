// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printoutcome.h"

#include <QDir>

void reportPrintOutcome(
    const Printer::Outcome& outcome, const QString& title, MessageBoxes& messages)
{
    // Converted once, so every message shows the path with the platform's own separators.
    const QString pdfPath = QDir::toNativeSeparators(outcome.pdfPath);
    if (!outcome.printed) {
        // With no PDF path, the page went to a printer that refused it. With a path, there was no
        // printer and the PDF could not be written, and the path follows after a blank line.
        const QString text = pdfPath.isEmpty()
            ? QStringLiteral("Der Drucker hat die Seite nicht angenommen.")
            : QString(QStringLiteral("Es ist kein Drucker eingerichtet, und die PDF-Datei "
                                     "konnte nicht geschrieben werden")
                + (outcome.written ? QStringLiteral(":") : u": " + germanReason(outcome.written))
                + u"\n\n" + pdfPath);
        messages.inform(title, text, MessageBoxes::Icon::Critical);
        return;
    }
    // The page was printed and there is no PDF path, so the printer took the page and the player
    // is told nothing.
    if (pdfPath.isEmpty())
        return;
    messages.inform(title,
        QStringLiteral("Es ist kein Drucker eingerichtet. Die Seite wurde als PDF-Datei "
                       "gespeichert:\n\n")
            + pdfPath,
        MessageBoxes::Icon::Information);
}
