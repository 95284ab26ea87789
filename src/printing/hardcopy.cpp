// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/hardcopy.h"

#include "printing/printoutcome.h"

void Command8_Click(Platform& platform)
{
    // Declining returns before anything is printed or reported.
    if (!platform.messages.askYesNo(kAchtungCapitals.toString(),
            QStringLiteral("Wollen Sie wirklich das Brett ausdrucken?"),
            MessageBoxes::Icon::Question))
        return;
    // The outcome goes to reportPrintOutcome, which shows a message only when the page went to a
    // PDF file or could not be printed.
    reportPrintOutcome(platform.printer.printMainWindow(QStringLiteral("hardcopy.pdf")),
        QStringLiteral("Hardcopy"), platform.messages);
}
