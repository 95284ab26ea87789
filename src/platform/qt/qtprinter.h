// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/printer.h"

#include <QPageLayout>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Prints on the default printer without a dialog; with no printer installed the page goes
// to a PDF file of the given name in the data directory, replacing an earlier one as a whole
// or, when it cannot be written, not at all.
class QtPrinter : public Printer
{
public:
    QtPrinter(QWidget* window, std::function<QString()> dataDirectory);

    Outcome printLines(const QList<Line>& lines, const QString& pdfName) override;
    Outcome printMainWindow(const QString& pdfName) override;

private:
    Outcome print(const QString& pdfName, QPageLayout::Orientation orientation,
        const std::function<bool(QPagedPaintDevice&)>& draw) const;

    QWidget* m_window;
    std::function<QString()> m_dataDirectory;
};
