// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgraph.h"
#include "model/murmex.h"
#include "record/recordrows.h"
#include "support/analysedgame.h"
#include "support/cellsnapshot.h"
#include "support/programwindow.h"
#include "windows/recordwindow.h"
#include "windows/replayboardwidget.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The record window is opened through F7 or a menu item, replays the board at a chosen entry,
// follows the record as the main window renders, charts the running totals, prints to a PDF and
// runs an analysis that must not outlive a change of the record.
class TestRecordWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void f7ShowsTheRowsAndTotals();
    void choosingAnEntryReplaysItsBoard();
    void arrowKeysStepAndEscapeReturns();
    void followsTheRecord();
    void chartHasALinePerPlayer();
    void printsToPdfWithoutPrinter();
    void analysingFillsTheColumnsUntilTheRecordChanges();
    void aRecordChangedDuringTheAnalysisGetsNoResults();
    void theMenuItemOpensAndAnalyses();
    void withoutTheGraphNothingIsAnalysed();

private:
    // Returns null unless the menu item carries F7 and the window ends up visible, so each test
    // also checks the shortcut.
    RecordWindow* open();

    // m_shown is reset in cleanup before init replaces m_program for the next test.
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<ProgramWindow> m_shown;
};

namespace {

// Anna lays HAUS, Bert HUT down through its H, Anna exchanges, Bert's HUT is taken back.
GameRecord fourEntries()
{
    // Squares are numbered 15 to a row: 113, 128 and 143 are one column's consecutive squares,
    // written H8 - J8 in the table.
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}));
    record.add(Turn{Placement{113, false, u"HAUS"_s, 12}, u"HAUSXYZ"_s});
    // The vertical word starts on the H already at 113, so only 128 and 143 are new.
    record.add(Turn{Placement{113, true, u"HUt"_s, 5}, u"UT?ABCD"_s});
    // An exchange has no rack in the record, shown as an empty rack cell.
    record.add(Turn{Exchange{u"XY"_s}, std::nullopt});
    // Bert's withdrawal takes off the 5 points of HUt: his total goes 5 − 5 = 0.
    record.add(Adjustment{1, Adjustment::Kind::Withdrawn, std::nullopt, -5});
    return record;
}

QStringList cellTexts(const QTableWidget* table, int row, int first, int count)
{
    QStringList texts;
    for (int column = first; column < first + count; ++column)
        texts.append(table->item(row, column)->text());
    return texts;
}

// The record's own columns.
QStringList rowTexts(const QTableWidget* table, int row)
{
    // Number, player, rack, move, points and running total, as the rows in f7ShowsTheRowsAndTotals
    // show.
    return cellTexts(table, row, 0, 6);
}

// "Bester Zug", "Rang", "verschenkt" and "Hinweis".
QStringList analysisTexts(const QTableWidget* table, int row)
{
    return cellTexts(table, row, 6, 4);
}

QListWidget* bestMovesList(const RecordWindow* window)
{
    return window->findChild<QListWidget*>(u"bestezuege"_s);
}

QStringList bestMovesShown(const RecordWindow* window)
{
    const QListWidget* list = bestMovesList(window);
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

QTableWidget* rows(const RecordWindow* window)
{
    return window->findChild<QTableWidget*>(u"verlauf"_s);
}

ReplayBoardWidget* boardOf(const RecordWindow* window)
{
    return window->findChild<ReplayBoardWidget*>(u"brett"_s);
}

// Empty squares read as '.', so a column of squares compares as a string like "HAUS..".
QString shownLetters(const ReplayBoardWidget* view, const QList<int>& squares)
{
    QString text;
    for (const int square : squares)
        text += view->letterAt(square).isNull() ? u'.' : view->letterAt(square);
    return text;
}

} // namespace

void TestRecordWindow::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    // The session takes the graph beside the program as its lexicon.
    QVERIFY(WordGraph::fromWords(fixture::kAnalysedGameWords)
                .write(m_program->filePath(u"german.dawg"_s)));
    m_shown = std::make_unique<ProgramWindow>(m_program->path());
    QVERIFY(m_shown->show());
}

void TestRecordWindow::cleanup()
{
    m_shown.reset();
}

RecordWindow* TestRecordWindow::open()
{
    QAction* item = m_shown->window.findChild<QAction*>(u"mnu_spielverlauf"_s);
    if (!item || !item->shortcuts().contains(QKeySequence(Qt::Key_F7)))
        return nullptr;
    item->trigger();
    auto* window = m_shown->window.findChild<RecordWindow*>();
    // The record window is looked up as a child of the main window, so a second open finds the
    // same one.
    return window && window->isVisible() ? window : nullptr;
}

void TestRecordWindow::f7ShowsTheRowsAndTotals()
{
    m_shown->m.record = fourEntries();
    RecordWindow* window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Spielverlauf"_s);
    const QTableWidget* table = rows(window);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(rowTexts(table, 0),
        (QStringList{u"1"_s, u"Anna"_s, u"HAUSXYZ"_s, u"HAUS H8 - H11"_s, u"12"_s, u"12"_s}));
    // The exchange scores 0 and Anna's total stays 12.
    QCOMPARE(rowTexts(table, 2),
        (QStringList{u"3"_s, u"Anna"_s, QString(), u"Tausch: XY"_s, u"0"_s, u"12"_s}));
    QCOMPARE(rowTexts(table, 3),
        (QStringList{u"4"_s, u"Bert"_s, QString(), u"Zurückgenommen"_s, u"-5"_s, u"0"_s}));
    // After the withdrawal Bert is shown on the move.
    QCOMPARE(window->findChild<QLabel*>(u"stand"_s)->text(), u"Anna 12 · Bert 0 (am Zug)"_s);
    // Opened, nothing is chosen: the board shows the record's end.
    QCOMPARE(window->chosenEntry(), std::nullopt);
    // The withdrawn HUt is gone from 128 and 143; only HAUS remains.
    QCOMPARE(shownLetters(boardOf(window), {113, 114, 115, 116, 128, 143}), u"HAUS.."_s);
    QCOMPARE(window->findChild<QLabel*>(u"brettzeile"_s)->text(), u"Aktueller Stand"_s);
    // Opened again, it is the same window.
    QCOMPARE(open(), window);
}

// Looking back changes nothing of the game: not the record, not a cell of the main window.
void TestRecordWindow::choosingAnEntryReplaysItsBoard()
{
    Murmex& m = m_shown->m;
    m.record = fourEntries();
    const GameRecord record = m.record;
    const QStringList cells = gameSnapshot(m);
    RecordWindow* window = open();
    QVERIFY(window);

    // Choosing entry 1 shows the board after it and marks only the squares laid in that entry, not
    // the H it reused.
    rows(window)->selectRow(1);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(1));
    QCOMPARE(shownLetters(boardOf(window), {113, 114, 115, 116, 128, 143}), u"HAUSUt"_s);
    QVERIFY(boardOf(window)->isMarked(128) && boardOf(window)->isMarked(143));
    QVERIFY(!boardOf(window)->isMarked(113));
    QCOMPARE(window->findChild<QLabel*>(u"brettzeile"_s)->text(),
        u"Nach Eintrag 2: Bert, HUt H8 - J8"_s);

    // A mouse click on a cell of row 0 chooses that entry just as selectRow does.
    QTest::mouseClick(rows(window)->viewport(), Qt::LeftButton, {},
        rows(window)->visualItemRect(rows(window)->item(0, 3)).center());
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(0));
    QCOMPARE(shownLetters(boardOf(window), {113, 114, 115, 116, 128}), u"HAUS."_s);
    QVERIFY(boardOf(window)->isMarked(116) && !boardOf(window)->isMarked(128));

    // Replaying leaves the record and every cell of the main window as they were.
    QCOMPARE(m.record, record);
    QCOMPARE(gameSnapshot(m), cells);

    // aktuell drops the choice and shows the record's end again.
    window->findChild<QPushButton*>(u"aktuell"_s)->click();
    QCOMPARE(window->chosenEntry(), std::nullopt);
    QCOMPARE(shownLetters(boardOf(window), {113, 128, 143}), u"H.."_s);
    QVERIFY(!boardOf(window)->isMarked(116));
}

void TestRecordWindow::arrowKeysStepAndEscapeReturns()
{
    m_shown->m.record = fourEntries();
    RecordWindow* window = open();
    QVERIFY(window);
    QTableWidget* table = rows(window);
    // From the current state back to the last entry, on to the first and no further.
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(3));
    QVERIFY(boardOf(window)->isMarked(128));
    // Left steps back one entry like Up: from 3, Left then Up lands on 1.
    QTest::keyClick(table, Qt::Key_Left);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(1));
    QCOMPARE(shownLetters(boardOf(window), {128, 143}), u"Ut"_s);
    // Home picks the first entry, and Up there stays on 0.
    QTest::keyClick(table, Qt::Key_Home);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(0));
    // Right steps forward one entry like Down.
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(1));

    // Escape returns to the current state and leaves the window open; a second one closes it.
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(window->chosenEntry(), std::nullopt);
    QCOMPARE(shownLetters(boardOf(window), {128, 143}), u".."_s);
    QVERIFY(window->isVisible());
    // With no entry chosen, Escape hides the window.
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!window->isVisible());

    // Stepping on past the last entry is the current state again.
    QVERIFY(open());
    QTest::keyClick(table, Qt::Key_End);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(3));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(window->chosenEntry(), std::nullopt);
}

// After each action the main window renders, and with it the record window: a new entry
// appears and keeps the chosen one, a new game clears it.
void TestRecordWindow::followsTheRecord()
{
    Murmex& m = m_shown->m;
    m.record = fourEntries();
    RecordWindow* window = open();
    QVERIFY(window);
    rows(window)->selectRow(0);

    // A pass is added behind the window's back; only the render of the main window passes it on,
    // so the row count is polled.
    m.record.add(Turn{Pass{}, std::nullopt});
    m_shown->window.render();
    QTRY_COMPARE(rows(window)->rowCount(), 5);
    QCOMPARE(rowTexts(rows(window), 4).at(3), u"Passe"_s);
    // The chosen entry survives the new row.
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(0));
    QCOMPARE(window->findChild<QLabel*>(u"stand"_s)->text(), u"Anna 12 (am Zug) · Bert 0"_s);

    // "Neu" begins a game with an empty record.
    m.record = GameRecord(Players::named({u"Cleo"_s}));
    m_shown->window.render();
    QTRY_COMPARE(rows(window)->rowCount(), 0);
    QCOMPARE(window->chosenEntry(), std::nullopt);
    QCOMPARE(window->findChild<QLabel*>(u"stand"_s)->text(), u"Cleo 0 (am Zug)"_s);
    QCOMPARE(shownLetters(boardOf(window), {113}), u"."_s);

    // A hidden window catches up when it is shown again.
    window->close();
    m.record = fourEntries();
    m_shown->window.render();
    QVERIFY(open());
    QCOMPARE(rows(window)->rowCount(), 4);
}

void TestRecordWindow::chartHasALinePerPlayer()
{
    m_shown->m.record = fourEntries();
    RecordWindow* window = open();
    QVERIFY(window);
    const QChart* chart = window->findChild<QChartView*>(u"diagramm"_s)->chart();
    QStringList names;
    QList<QList<QPointF>> points;
    for (QAbstractSeries* series : chart->series()) {
        // Only series without an object name are counted as player lines.
        if (series->objectName().isEmpty()) {
            names.append(series->name());
            points.append(static_cast<QLineSeries*>(series)->points());
        }
    }
    QCOMPARE(names, (QStringList{u"Anna"_s, u"Bert"_s}));
    // x is the entry number, y the running total from (0, 0): Anna reaches 12 at entry 1 and keeps
    // it at entry 3; Bert reaches 5 at entry 2 and falls to 0 at the withdrawal, entry 4.
    QCOMPARE(points.at(0), (QList<QPointF>{{0, 0}, {1, 12}, {3, 12}}));
    QCOMPARE(points.at(1), (QList<QPointF>{{0, 0}, {2, 5}, {4, 0}}));
}

void TestRecordWindow::printsToPdfWithoutPrinter()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("A printer is installed; this test would print on paper.");
    m_shown->m.record = fourEntries();
    RecordWindow* window = open();
    QVERIFY(window);
    QString told;
    // The message that says where the page went is answered once it is up.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    answer.start();
    window->findChild<QPushButton*>(u"drucken"_s)->click();
    answer.stop();
    const QString pdf = m_program->filePath(u"Spiele/spielverlauf.pdf"_s);
    QVERIFY2(told.contains(pdf), qPrintable(told));
    // The file must be non-empty, not just named in the message.
    QVERIFY(QFileInfo(pdf).size() > 0);
}

// The turns of tests/data/analysed_game.gcg as tst_analysisrows knows them; stale results
// must not show once the record changed.
void TestRecordWindow::analysingFillsTheColumnsUntilTheRecordChanges()
{
    Murmex& m = m_shown->m;
    m.record = fixture::analysedGame();
    RecordWindow* window = open();
    QVERIFY(window);
    QTableWidget* table = rows(window);
    const auto* summary = window->findChild<QLabel*>(u"analyse"_s);
    QCOMPARE(table->horizontalHeaderItem(6)->text(), u"Bester Zug"_s);
    // QStringList(4) is four empty strings: the analysis columns are empty before any analysis.
    QCOMPARE(analysisTexts(table, 0), QStringList(4));
    QVERIFY(summary->isHidden());

    QVERIFY(bestMovesList(window)->isHidden());
    window->findChild<QPushButton*>(u"analysieren"_s)->click();
    // The analysis runs beside the window, so its end is polled.
    QTRY_VERIFY(!window->analysing());
    // Columns: best move, rank, points given away, hint.
    QCOMPARE(analysisTexts(table, 0), (QStringList{u" 10 HAUS E8 - H8"_s, u"9"_s, u"4"_s, {}}));
    // Entries that are not analysed say so in the first column and leave the other three empty.
    QCOMPARE(analysisTexts(table, 1), (QStringList{u"nicht analysiert"_s, {}, {}, {}}));
    QCOMPARE(analysisTexts(table, 3).at(3), u"Siebener möglich"_s);
    QCOMPARE(analysisTexts(table, 5).at(3), u"Unbekannt: HAUSE"_s);
    // The hint is also the cell's tool tip.
    QCOMPARE(table->item(5, 9)->toolTip(), u"Unbekannt: HAUSE"_s);
    QVERIFY(!summary->isHidden());
    QVERIFY(!bestMovesList(window)->isHidden());
    // Until an entry is chosen, the list shows only a prompt.
    QCOMPARE(bestMovesShown(window), QStringList{u"Zug in der Liste wählen"_s});
    QVERIFY(summary->text().startsWith(u"Anna: 68 von 75 möglichen Punkten (91 %)"_s));
    table->selectRow(0);
    // Choosing row 0 lists its ten best moves, the first equal to its best-move column.
    QCOMPARE(bestMovesShown(window).size(), 10);
    QCOMPARE(bestMovesShown(window).front(), u" 10 HAUS E8 - H8"_s);
    QCOMPARE(m.record, fixture::analysedGame());

    // A new entry clears every analysis column, hides the summary and the list, and keeps the
    // chosen entry.
    m.record.add(Turn{Pass{}, std::nullopt});
    m_shown->window.render();
    QTRY_COMPARE(table->rowCount(), 7);
    QCOMPARE(window->chosenEntry(), std::optional<qsizetype>(0));
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(analysisTexts(table, row), QStringList(4));
    QVERIFY(summary->isHidden());
    QCOMPARE(bestMovesShown(window), QStringList());
    QVERIFY(bestMovesList(window)->isHidden());
}

// The analysis runs beside the window: a record changed before it ends must not get the old
// record's results.
void TestRecordWindow::aRecordChangedDuringTheAnalysisGetsNoResults()
{
    Murmex& m = m_shown->m;
    m.record = fixture::analysedGame();
    RecordWindow* window = open();
    QVERIFY(window);
    // Calling analyse directly marks the window as analysing at once and disables its button.
    window->analyse();
    QVERIFY(window->analysing());
    QVERIFY(!window->findChild<QPushButton*>(u"analysieren"_s)->isEnabled());
    // The record changes before the analysis ends; the results that come back must then be
    // dropped.
    m.record.add(Turn{Pass{}, std::nullopt});
    m_shown->window.render();
    QTRY_VERIFY(!window->analysing());
    QTRY_COMPARE(rows(window)->rowCount(), 7);
    for (int row = 0; row < rows(window)->rowCount(); ++row)
        QCOMPARE(analysisTexts(rows(window), row), QStringList(4));
    // Once the run ends the button is enabled again.
    QVERIFY(window->findChild<QPushButton*>(u"analysieren"_s)->isEnabled());
}

void TestRecordWindow::theMenuItemOpensAndAnalyses()
{
    m_shown->m.record = fixture::analysedGame();
    auto* item = m_shown->window.findChild<QAction*>(u"mnu_analysieren"_s);
    QVERIFY(item);
    // The "&" marks the menu item's access key.
    QCOMPARE(item->text(), u"Partie &analysieren"_s);
    item->trigger();
    auto* window = m_shown->window.findChild<RecordWindow*>();
    QVERIFY(window && window->isVisible());
    // The menu item opens the window and starts the analysis without a click on analysieren.
    QTRY_VERIFY(!window->analysing());
    QCOMPARE(analysisTexts(rows(window), 4).at(0), u" 62 STRANDEN H10 - O10"_s);
}

// Every move would look unknown: the player is told why instead.
void TestRecordWindow::withoutTheGraphNothingIsAnalysed()
{
    // The graph is removed after the program has started.
    QVERIFY(QFile::remove(m_program->filePath(u"german.dawg"_s)));
    m_shown->m.record = fixture::analysedGame();
    RecordWindow* window = open();
    QVERIFY(window);
    window->findChild<QPushButton*>(u"analysieren"_s)->click();
    QTRY_VERIFY(!window->analysing());
    QCOMPARE(analysisTexts(rows(window), 0), QStringList(4));
    QVERIFY(window->findChild<QLabel*>(u"analyse"_s)
                ->text()
                .startsWith(u"Keine Analyse: die Wortliste "_s));
    // The main window tells of the missing word list without waiting for the next action.
    QTRY_VERIFY(m_shown->window.findChild<QLabel*>(u"wortliste"_s)->isVisible());
}

QTEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
