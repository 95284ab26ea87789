// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtprinter.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>

namespace {

// Enough to read the window's small texts on paper.
constexpr qreal kImageScale = 2.0;
// As a printer's high resolution for PDF.
constexpr int kPdfResolution = 1200;

const QMarginsF kMargins(20, 15, 20, 15);

// What the player sees of the window: the main window without its menu bar, and all of what
// it scrolls.
QWidget* inside(QWidget* window)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    QWidget* central = mainWindow ? mainWindow->centralWidget() : nullptr;
    if (auto* area = qobject_cast<QScrollArea*>(central); area && area->widget())
        return area->widget();
    return central ? central : window;
}

bool drawLines(QPagedPaintDevice& device, const QList<Printer::Line>& lines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pageHeight = painter.viewport().height();
    const QFont base = painter.font();
    int y = 0;
    for (const Printer::Line& line : lines) {
        QFont font = line.fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : base;
        font.setPointSize(line.pointSize);
        font.setBold(line.bold);
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        if (y + metrics.height() > pageHeight) {
            device.newPage();
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line.text);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

bool drawImage(QPagedPaintDevice& device, const QPixmap& image, QSize windowSize)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Texts and edges of the window stay sharp.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect page = painter.viewport();
    const QSize size = windowSize.scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint((page.width() - size.width()) / 2, 0), size), image);
    return painter.end();
}

} // namespace

QtPrinter::QtPrinter(QWidget* window, std::function<QString()> dataDirectory)
    : m_window(window)
    , m_dataDirectory(std::move(dataDirectory))
{ }

// The default printer or, with none installed, the PDF file: made in memory and then written
// as a whole, so that a full disk leaves the old file as it was.
Printer::Outcome QtPrinter::print(const QString& pdfName, QPageLayout::Orientation orientation,
    const std::function<bool(QPagedPaintDevice&)>& draw) const
{
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Murmex-Calculator"));
        printer.setPageOrientation(orientation);
        printer.setPageMargins(kMargins, QPageLayout::Millimeter);
        return {draw(printer), {}, {}};
    }
    const QString directory = m_dataDirectory();
    // A PDF printer without a file has nowhere to put the page.
    if (directory.isEmpty())
        return {false, pdfName, {}};
    const QString pdfPath = QDir(directory).filePath(pdfName);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QStringLiteral("Murmex-Calculator"));
        writer.setCreator(QStringLiteral("Murmex-Calculator"));
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, kMargins, QPageLayout::Millimeter));
        if (!draw(writer))
            return {false, pdfPath, {}};
    }
    const WriteResult written = replaceFile(pdfPath, pdf.data());
    return {written.ok(), pdfPath, written};
}

Printer::Outcome QtPrinter::printLines(const QList<Line>& lines, const QString& pdfName)
{
    return print(pdfName, QPageLayout::Portrait,
        [&lines](QPagedPaintDevice& device) { return drawLines(device, lines); });
}

Printer::Outcome QtPrinter::printMainWindow(const QString& pdfName)
{
    QWidget* window = inside(m_window);
    QPixmap image(window->size() * kImageScale);
    image.setDevicePixelRatio(kImageScale);
    image.fill(Qt::white);
    window->render(&image);
    const QSize windowSize = window->size();
    return print(pdfName,
        window->width() > window->height() ? QPageLayout::Landscape : QPageLayout::Portrait,
        [&image, windowSize](
            QPagedPaintDevice& device) { return drawImage(device, image, windowSize); });
}
