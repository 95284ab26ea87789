// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QList>
#include <QString>

// The default printer. Where no printer is installed, output goes to a PDF file instead, which
// is replaced as a whole or not at all (replaceFile).
class Printer
{
public:
    struct Line
    {
        QString text;
        int pointSize = 10;
        bool bold = false;
        // Columns of a table line up only in a font whose characters are equally wide.
        bool fixedPitch = false;
    };

    struct Outcome
    {
        bool printed = false;
        // The file meant to take the page in place of a printer; empty for a real printer.
        QString pdfPath;
        // Why the PDF file could not be written; the old file then stays as it was.
        WriteResult written;
    };

    virtual ~Printer() = default;
    // pdfName names the fallback file, without directory.
    virtual Outcome printLines(const QList<Line>& lines, const QString& pdfName) = 0;
    virtual Outcome printMainWindow(const QString& pdfName) = 0;
};
