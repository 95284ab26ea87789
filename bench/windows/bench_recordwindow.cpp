// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"
#include "platform/printer.h"
#include "record/gcgreader.h"
#include "record/gcgwriter.h"
#include "support/randomrecord.h"
#include "windows/recordwindow.h"

#include <QTableWidget>
#include <QTest>

// The "Spielverlauf" laid out for a 40-entry record that it has not shown yet: the rows, the
// replay, the chart, and the board after an entry drawn. Run offscreen.
class BenchRecordWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showFortyEntries();
};

namespace {

struct NoPrinter : Printer
{
    Outcome printLines(const QList<Line>&, const QString&) override { return {}; }
    Outcome printMainWindow(const QString&) override { return {}; }
};

} // namespace

void BenchRecordWindow::showFortyEntries()
{
    const QByteArray bytes = gcg::write(fixture::randomRecord(40, 40));
    const GameRecord other = fixture::randomRecord(41, 40);
    QWidget mainWindow;
    NoPrinter printer;
    GameRecord record;
    // Nothing is analysed here.
    const Lexicon lexicon{QString()};
    RecordWindow window(
        record, [&lexicon]() -> const Lexicon& { return lexicon; }, printer, &mainWindow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool even = false;
    QBENCHMARK
    {
        // A record read from its file, then another one, so that every round lays out anew.
        record = even ? other : std::get<GameRecord>(gcg::read(bytes));
        even = !even;
        window.render();
        QApplication::processEvents();
        window.choose(20);
        window.repaint();
    }
    QCOMPARE(window.findChild<QTableWidget*>()->rowCount(), 40);
}

QTEST_MAIN(BenchRecordWindow)
#include "bench_recordwindow.moc"
