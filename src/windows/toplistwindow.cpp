// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/toplistwindow.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "platform/clipboard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLabel* addCaption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Only the weight: the rest follows the window's font, whatever the zoom makes of it.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    palettes::setColours(label, colours::kWindow);
    return label;
}

// Builds a read-only table with one column per header and no rows until fill runs; no editing,
// selection or focus, so it only shows the report.
QTableWidget* addTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromUtf8(name));
    table->setHorizontalHeaderLabels(headers);
    table->setFont(fonts::fixedPitch(10));
    table->horizontalHeader()->setFont(fonts::general(9));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // Rows are one fixed-pitch line high plus 4 pixels; the constructor uses this height to
    // reserve room for the whole Top 20.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 4);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    return table;
}

// The columns of a row from its place on: the player's other lines have none.
void fill(QTableWidget* table, const QList<TopListReport::Row>& rows, bool withPlace)
{
    // The row count follows the report, so rows left from an earlier, longer report are dropped
    // and the rest are overwritten by setItem.
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TopListReport::Row& row = rows[r];
        // With the place the cells are place, line, mark, matching the three headers of the best
        // table; without it they are line and mark, the two headers of the other table.
        QStringList cells{row.line, row.mark};
        if (withPlace)
            cells.prepend(row.place);
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // A row the player found is bold in every one of its cells.
            if (row.found) {
                QFont bold;
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(r, c, item);
        }
    }
    // Columns are fitted to the new text, then the last one is set to stretch again over the
    // remaining width.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

} // namespace

// Lays out, top to bottom, the caption and table of best moves, the caption and table of other
// lines, the sums and the row of buttons; the tables stay empty until showReport.
TopListWindow::TopListWindow(Clipboard& clipboard, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog)
    , m_clipboard(clipboard)
{
    setObjectName(QStringLiteral("TopListePruefen"));
    setWindowTitle(QStringLiteral("Top-Liste prüfen"));
    setFont(fonts::general(10));
    palettes::setColours(this, colours::kWindow);

    auto* column = new QVBoxLayout(this);
    column->addWidget(addCaption(this, QStringLiteral("Die besten Züge")));
    m_best = addTable(this, "bestezuege",
        {QStringLiteral("Platz"), QStringLiteral("Zug"), QStringLiteral("in der Liste")});
    // All of the Top 20 at once, without scrolling.
    m_best->setMinimumHeight(m_best->horizontalHeader()->sizeHint().height()
        + int(TopListCheck::kTop) * m_best->verticalHeader()->defaultSectionSize()
        + 2 * m_best->frameWidth());
    column->addWidget(m_best);
    m_othersCaption = addCaption(this, QStringLiteral("Weitere Zeilen der Liste"));
    column->addWidget(m_othersCaption);
    m_others = addTable(this, "weiterezeilen", {QStringLiteral("Zug"), QStringLiteral("Grund")});
    // Stretch factor 1: the table of other lines takes any height the window gains.
    column->addWidget(m_others, 1);
    m_sums = new QLabel(this);
    m_sums->setObjectName(QStringLiteral("summen"));
    m_sums->setFont(fonts::fixedPitch(10));
    palettes::setColours(m_sums, colours::kWindow);
    column->addWidget(m_sums);

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton(QStringLiteral("In die Zwischenablage"), this);
    copy->setObjectName(QStringLiteral("kopieren"));
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("schliessen"));
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);
    // The button and Ctrl+C share one action, copying the text of the report last given to
    // showReport.
    const auto toClipboard = [this] { m_clipboard.setText(m_report.text()); };
    connect(copy, &QPushButton::clicked, this, toClipboard);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, toClipboard);
    // Schließen rejects the dialog, the same way Escape ends it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    const QFontMetrics fixed(fonts::fixedPitch(10));
    // Width is 64 digit widths of the fixed font; height is what the layout needs at least plus
    // six lines of that font.
    resize(fixed.horizontalAdvance(u'0') * 64, minimumSizeHint().height() + fixed.height() * 6);
}

// Keeps a copy of the report for copying, refills both tables, and hides the caption and table of
// other lines when the report has none.
void TopListWindow::showReport(const TopListReport& report)
{
    m_report = report;
    fill(m_best, report.best, true);
    fill(m_others, report.others, false);
    m_othersCaption->setVisible(!report.others.isEmpty());
    m_others->setVisible(!report.others.isEmpty());
    // Each entry of the sums becomes one line of the label.
    m_sums->setText(report.sums.join(u'\n'));
}
