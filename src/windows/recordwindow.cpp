// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/recordwindow.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/zoom.h"
#include "lexicon/lexicon.h"
#include "record/recordprintout.h"
#include "record/recordrows.h"
#include "windows/replayboardwidget.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QThread>
#include <QValueAxis>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The record's own columns, then the analysis's.
constexpr int kRecordColumns = 6;
// Ten columns in all: the six of the record, then best move, rank, "verschenkt" and notes,
// matching the header labels.
constexpr int kColumns = kRecordColumns + 4;

// Numbers to the right, texts to the left.
void setCell(QTableWidget* table, int row, int column, const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    table->setItem(row, column, item);
}

QLabel* addLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    palettes::setColours(label, colours::kWindow);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without auto-default, a focused button does not become the dialog's default button and is
    // not pressed by Return.
    button->setAutoDefault(false);
    // The arrow keys belong to the rows.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Whether the entries up to index are the same in both records: then the chosen entry still
// means the same turn.
bool samePast(const GameRecord& a, const GameRecord& b, qsizetype index)
{
    // The test fails when index lies past the end of either record or when the players differ.
    if (index >= a.entries().size() || index >= b.entries().size() || a.players() != b.players())
        return false;
    // It compares index + 1 entries, 0 through index. For example, index 3 compares entries 0 to 3
    // of both records.
    return std::equal(a.entries().begin(), a.entries().begin() + index + 1, b.entries().begin());
}

} // namespace

RecordWindow::RecordWindow(
    const GameRecord& record, LexiconSource lexicon, Printer& printer, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window)
    , m_record(record)
    , m_lexicon(std::move(lexicon))
    , m_printer(printer)
    , m_messages(this)
{
    setObjectName(QStringLiteral("Spielverlauf"));
    setWindowTitle(QStringLiteral("Spielverlauf"));
    // Single-shot with zero delay, the timer fires once the event loop is free. Several render
    // calls before then restart the same timer, so they cost one rebuild.
    m_layoutLater.setSingleShot(true);
    m_layoutLater.setInterval(0);
    connect(&m_layoutLater, &QTimer::timeout, this, [this] {
        // The check is made again because the window may have been hidden, or already rebuilt by
        // showEvent, since the timer was started.
        if (isVisible() && !(m_shown && *m_shown == m_record))
            rebuild();
    });
    setFont(fonts::general(10));
    palettes::setColours(this, colours::kWindow);

    auto* grid = new QGridLayout(this);
    m_totals = addLabel(this, QStringLiteral("stand"));
    QFont totalsFont = fonts::general(12);
    totalsFont.setBold(true);
    m_totals->setFont(totalsFont);
    m_totals->setWordWrap(true);
    grid->addWidget(m_totals, 0, 0, 1, 2);
    m_summary = addLabel(this, QStringLiteral("analyse"));
    m_summary->hide();
    grid->addWidget(m_summary, 1, 0, 1, 2);

    // The table starts with no rows; rebuild sets the row count from the record.
    m_rows = new QTableWidget(0, kColumns, this);
    m_rows->setObjectName(QStringLiteral("verlauf"));
    m_rows->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Spieler"),
        QStringLiteral("Bänkchen"), QStringLiteral("Zug"), QStringLiteral("Punkte"),
        QStringLiteral("Stand"), QStringLiteral("Bester Zug"), QStringLiteral("Rang"),
        QStringLiteral("verschenkt"), QStringLiteral("Hinweis")});
    m_rows->setFont(fonts::fixedPitch(10));
    m_rows->horizontalHeader()->setFont(fonts::general(9));
    m_rows->verticalHeader()->hide();
    // Rows are the height of the fixed-pitch font plus 6 pixels of padding.
    m_rows->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_rows->font()).height() + 6);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setTabKeyNavigation(false);
    m_rows->setWordWrap(false);
    // The notes, empty until the game is analysed, take the room left.
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_rows->setMinimumWidth(560);
    // The filter takes the arrow, Home and End keys before the table's own navigation sees them.
    m_rows->installEventFilter(this);
    grid->addWidget(m_rows, 2, 0, 2, 1);

    m_caption = addLabel(this, QStringLiteral("brettzeile"));
    m_caption->setWordWrap(true);
    auto* right = new QVBoxLayout;
    right->addWidget(m_caption);
    auto* boardAndMoves = new QHBoxLayout;
    m_board = new ReplayBoardWidget(this);
    m_board->setObjectName(QStringLiteral("brett"));
    boardAndMoves->addWidget(m_board, 3);
    m_bestMoves = new QListWidget(this);
    m_bestMoves->setObjectName(QStringLiteral("bestezuege"));
    m_bestMoves->setFont(fonts::fixedPitch(10));
    m_bestMoves->setFocusPolicy(Qt::NoFocus);
    m_bestMoves->setSelectionMode(QAbstractItemView::NoSelection);
    // The list is at least 26 digit-widths wide in its fixed-pitch font.
    m_bestMoves->setMinimumWidth(QFontMetrics(m_bestMoves->font()).horizontalAdvance(u'0') * 26);
    boardAndMoves->addWidget(m_bestMoves, 1);
    right->addLayout(boardAndMoves, 3);
    grid->addLayout(right, 2, 1);

    m_chartView = new QChartView(this);
    m_chartView->setObjectName(QStringLiteral("diagramm"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(220);
    grid->addWidget(m_chartView, 3, 1);
    grid->setRowStretch(2, 3);
    grid->setRowStretch(3, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    auto* buttons = new QHBoxLayout;
    QPushButton* aktuell
        = addButton(this, QStringLiteral("aktuell"), QStringLiteral("Zum aktuellen Stand"));
    m_analyseButton
        = addButton(this, QStringLiteral("analysieren"), QStringLiteral("Partie analysieren"));
    m_progress = new QWidget(this);
    m_progress->setObjectName(QStringLiteral("analysiert"));
    auto* progressLayout = new QHBoxLayout(m_progress);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(new QLabel(QStringLiteral("Partie wird analysiert …"), m_progress));
    auto* busy = new QProgressBar(m_progress);
    // A range of 0 to 0 makes the bar a busy indicator with no percentage.
    busy->setRange(0, 0);
    busy->setMaximumWidth(160);
    progressLayout->addWidget(busy);
    m_progress->hide();
    m_progressLater.setSingleShot(true);
    m_progressLater.setInterval(100);
    // The progress row appears only if the analysis is still running after 100 ms, because the
    // finished handler stops this timer.
    connect(&m_progressLater, &QTimer::timeout, m_progress, &QWidget::show);
    QPushButton* drucken = addButton(this, QStringLiteral("drucken"), QStringLiteral("Drucken"));
    QPushButton* schliessen
        = addButton(this, QStringLiteral("schliessen"), QStringLiteral("Schließen"));
    buttons->addWidget(aktuell);
    buttons->addWidget(drucken);
    buttons->addWidget(m_analyseButton);
    buttons->addWidget(m_progress);
    buttons->addStretch(1);
    buttons->addWidget(schliessen);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(m_rows, &QTableWidget::itemSelectionChanged, this, [this] { showChosen(); });
    connect(aktuell, &QPushButton::clicked, this, [this] { choose(std::nullopt); });
    connect(m_analyseButton, &QPushButton::clicked, this, [this] { analyse(); });
    connect(drucken, &QPushButton::clicked, this, [this] {
        // An analysis of an earlier record is not printed with this one.
        const bool current = m_analysis && m_analysis->record == m_record;
        recordprintout::print(m_record,
            current ? std::optional(analysisrows::printout(m_record, m_analysis->outcome))
                    : std::nullopt,
            m_printer, m_messages);
    });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);

    // On a small screen the board, the chart and "Schließen" would lie beyond its edge; a
    // window manager's frame takes some of the height as well.
    QSize size(1480, 800);
    if (const QScreen* shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size() - QSize(0, 40));
    resize(size);
    // While the window is still hidden, render does nothing; showEvent builds the contents.
    render();
}

RecordWindow::~RecordWindow()
{
    // The worker reads only its own copies; it is waited for so that none outlives the program.
    if (m_worker)
        m_worker->wait();
}

void RecordWindow::render()
{
    // A hidden window is laid out when it is shown again.
    if (isVisible() && !(m_shown && *m_shown == m_record))
        m_layoutLater.start();
}

void RecordWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Built at once rather than through m_layoutLater, so the window never appears with stale
    // contents.
    if (!(m_shown && *m_shown == m_record))
        rebuild();
    // Focus goes to the rows so that the arrow keys reach the event filter.
    m_rows->setFocus();
}

std::optional<qsizetype> RecordWindow::chosenEntry() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_rows->selectedRanges();
    if (ranges.isEmpty())
        return std::nullopt;
    // With single selection, the top row of the first range is the chosen row, and its index is
    // used as the entry index.
    return ranges.first().topRow();
}

void RecordWindow::choose(std::optional<qsizetype> entry)
{
    // Nothing, or an index outside the rows, means the current state: the selection is cleared and
    // the view scrolls to the end.
    if (entry && *entry >= 0 && *entry < m_rows->rowCount()) {
        m_rows->selectRow(int(*entry));
        m_rows->scrollToItem(m_rows->item(int(*entry), 0));
    } else {
        m_rows->clearSelection();
        m_rows->setCurrentItem(nullptr);
        m_rows->scrollToBottom();
    }
    // showChosen is called directly because the selection signal may not fire: selecting the row
    // already chosen changes nothing, and rebuild blocks the table's signals while it calls this.
    showChosen();
}

void RecordWindow::analyse()
{
    // Only one analysis runs at a time; the button is disabled meanwhile as well.
    if (m_worker)
        return;
    // The copies let the game and the player's words go on changing meanwhile.
    const Lexicon& lexicon = m_lexicon();
    lexicon.graphAvailable(); // read once here, not again by every copy
    struct Job
    {
        GameRecord record;
        Lexicon lexicon;
        analysisrows::Outcome outcome;
    };
    // The job is shared by the worker's function and the finished handler, so its copies live
    // until both are done with them.
    auto job = std::make_shared<Job>(Job{m_record, lexicon, {}});
    m_worker = QThread::create(
        [job] { job->outcome = analysisrows::analyse(job->record, job->lexicon); });
    m_worker->setParent(this);
    // With this as the context object, the handler runs on the window's thread even though
    // finished is emitted from the worker.
    connect(m_worker, &QThread::finished, this, [this, job] {
        // deleteLater rather than delete, because the thread object is still emitting the signal
        // this handler answers.
        m_worker->deleteLater();
        m_worker = nullptr;
        m_progressLater.stop();
        m_progress->hide();
        m_analyseButton->setEnabled(true);
        // A record changed meanwhile drops the result again: the rows follow the record now.
        m_analysis = Analysis{std::move(job->record), std::move(job->outcome)};
        rebuild();
    });
    m_analyseButton->setEnabled(false);
    m_progressLater.start();
    m_worker->start();
}

bool RecordWindow::event(QEvent* event)
{
    // The columns fit the new fonts.
    if (event->type() == zoom::scaledEvent())
        rebuild();
    return QDialog::event(event);
}

void RecordWindow::rebuild()
{
    const std::optional<qsizetype> chosen = chosenEntry();
    // The chosen row survives only if the shown record and the new one agree on every entry up to
    // it.
    const bool keepChoice = chosen && m_shown && samePast(*m_shown, m_record, *chosen);
    // m_shown is updated first, so that render and the timer see the record as laid out.
    m_shown = m_record;
    // The replay is rebuilt from the current record, which showChosen needs for its boards.
    m_replay.emplace(m_record);

    m_totals->setText(recordrows::totalsLine(m_record));
    const QList<recordrows::Row> rows = recordrows::rows(m_record);
    // The blocker lasts to the end of the function, through choose, so itemSelectionChanged does
    // not fire while the table is half filled.
    const QSignalBlocker blocker(m_rows);
    // Widths fitted once after all rows are in: fitted with every new item they would cost a
    // pass over all rows each.
    m_rows->setUpdatesEnabled(false);
    m_rows->clearSelection();
    m_rows->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const recordrows::Row& row = rows.at(i);
        const QString cells[] = {row.number, row.player, row.rack, row.move, row.points, row.total};
        for (int column = 0; column < kRecordColumns; ++column)
            setCell(m_rows, i, column, cells[column], column == 0 || column >= 4);
    }
    // The analysis cells are filled before the widths are fitted, so columns 6 to 8 fit their
    // contents too.
    showAnalysis();
    // The last column, the notes, stretches instead of being fitted.
    for (int column = 0; column < kColumns - 1; ++column)
        m_rows->resizeColumnToContents(column);
    m_rows->setUpdatesEnabled(true);
    buildChart();
    choose(keepChoice ? chosen : std::nullopt);
}

void RecordWindow::showAnalysis()
{
    // Stale results must not show once the record changed.
    if (m_analysis && m_analysis->record != m_record)
        m_analysis.reset();
    const QList<analysisrows::Row> rows = m_analysis
        ? analysisrows::rows(m_record, m_analysis->outcome.turns)
        : QList<analysisrows::Row>();
    for (int i = 0; i < m_rows->rowCount(); ++i) {
        // QList::value gives an empty Row past the end. So rows without analysis, or all rows once
        // the analysis is dropped, get their old cells emptied.
        const analysisrows::Row row = rows.value(i);
        setCell(m_rows, i, kRecordColumns, row.best, false);
        setCell(m_rows, i, kRecordColumns + 1, row.rank, true);
        setCell(m_rows, i, kRecordColumns + 2, row.missed, true);
        setCell(m_rows, i, kRecordColumns + 3, row.notes, false);
        // Several notes may not fit the column.
        m_rows->item(i, kRecordColumns + 3)->setToolTip(row.notes);
    }
    const QStringList summary = m_analysis ? m_analysis->outcome.summary : QStringList();
    m_summary->setText(summary.join(u'\n'));
    m_summary->setVisible(!summary.isEmpty());
}

void RecordWindow::showChosen()
{
    // m_replay stays empty until the first rebuild; before that there is no board to show.
    if (!m_replay)
        return;
    const std::optional<qsizetype> chosen = chosenEntry();
    m_caption->setText(recordrows::boardCaption(m_record, chosen));
    if (chosen)
        m_board->display(m_replay->boardAfter(*chosen), m_replay->squaresOf(*chosen));
    else
        m_board->display(m_replay->end(), {});
    m_bestMoves->clear();
    // Empty until there is something to list: the board takes the room meanwhile.
    m_bestMoves->setVisible(m_analysis.has_value());
    if (m_analysis && chosen)
        m_bestMoves->addItems(analysisrows::bestMoves(m_analysis->outcome.turns, *chosen));
    else if (m_analysis)
        m_bestMoves->addItem(QStringLiteral("Zug in der Liste wählen"));
    // A line through the chart marks the entry whose board is shown.
    QChart* chart = m_chartView->chart();
    for (QAbstractSeries* series : chart->series()) {
        if (series->objectName() != QStringLiteral("auswahl"))
            continue;
        // The only series named "auswahl" is the QLineSeries that buildChart adds.
        auto* marker = static_cast<QLineSeries*>(series);
        const auto* axis = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        marker->clear();
        if (chosen && axis) {
            // Entry n is drawn at x = n + 1, from the bottom to the top of the points axis. For
            // example, entry 0 gives a line at x = 1.
            marker->append(qreal(*chosen + 1), axis->min());
            marker->append(qreal(*chosen + 1), axis->max());
        }
    }
}

void RecordWindow::buildChart()
{
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QList<QList<QPoint>> lines = recordrows::runningTotalsByPlayer(m_record);
    // Starting at 0 and 10 keeps zero on the axis and gives it a range of at least 0 to 10, even
    // for an empty record.
    int lowest = 0;
    int highest = 10;
    for (int player = 0; player < int(lines.size()); ++player) {
        auto* series = new QLineSeries;
        series->setName(m_record.players().names.value(player));
        for (const QPoint& point : lines.at(player)) {
            series->append(point);
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
        series->setPointsVisible(true);
        chart->addSeries(series);
    }
    auto* marker = new QLineSeries;
    marker->setObjectName(QStringLiteral("auswahl"));
    marker->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    chart->addSeries(marker);

    auto* entries = new QValueAxis;
    entries->setTitleText(QStringLiteral("Eintrag"));
    entries->setLabelFormat(QStringLiteral("%d"));
    // The range is at least 0 to 1, so an empty record still gets an axis with some width.
    entries->setRange(0, std::max<qsizetype>(1, m_record.entries().size()));
    entries->setTickType(QValueAxis::TicksDynamic);
    entries->setTickAnchor(0);
    // With more than 20 entries, a tick every 5 keeps the labels apart.
    entries->setTickInterval(m_record.entries().size() > 20 ? 5 : 1);
    auto* points = new QValueAxis;
    points->setTitleText(QStringLiteral("Punkte"));
    points->setLabelFormat(QStringLiteral("%d"));
    points->setRange(lowest, highest);
    points->applyNiceNumbers();
    chart->addAxis(entries, Qt::AlignBottom);
    chart->addAxis(points, Qt::AlignLeft);
    // Every series, the marker included, is attached to both axes; the marker's ends use the
    // points axis's minimum and maximum.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(entries);
        series->attachAxis(points);
    }
    // The selection line is left out of the legend.
    chart->legend()->markers(marker).value(0)->setVisible(false);

    QChart* old = m_chartView->chart();
    m_chartView->setChart(chart);
    // setChart releases the old chart without deleting it, so it is deleted here, after the view
    // already holds the new one.
    delete old;
}

void RecordWindow::step(int by)
{
    const qsizetype count = m_rows->rowCount();
    if (count == 0)
        return;
    // The current state lies after the last entry: stepping on from the last entry returns
    // to it, stepping back from it chooses the last entry.
    const qsizetype to = std::max<qsizetype>(0, chosenEntry().value_or(count) + by);
    choose(to < count ? std::optional(to) : std::nullopt);
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rows && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step(-1);
            // Returning true keeps the table from also moving its current cell.
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step(+1);
            return true;
        case Qt::Key_Home:
            choose(0);
            return true;
        case Qt::Key_End:
            // With no rows this is -1, which choose turns into the current state.
            choose(m_rows->rowCount() - 1);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape first returns to the current state, and only then closes the window.
    if (event->key() == Qt::Key_Escape && chosenEntry()) {
        choose(std::nullopt);
        return;
    }
    QDialog::keyPressEvent(event);
}
