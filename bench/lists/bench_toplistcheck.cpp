// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "scoring/resultlists.h"
#include "support/middlegamewindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class BenchTopListCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromF8ToTheShownWindow();
};

// From F8 to the shown window with its rows: HAUS, HUND, SAND and NEIN on the board, a
// blank among the seven tiles on the rack (thousands of moves), the list filled by F5 and a
// few lines of the player's own beside them. The first press maps the word graph.
void BenchTopListCheck::fromF8ToTheShownWindow()
{
    MiddleGameWindow game(QStringLiteral(MURMEX_GRAPH_FILE), u"ERNSTAe"_s);
    Murmex& m = game.shown.m;
    MainWindow& window = game.shown.window;
    QVERIFY(game.shown.show());
    window.findChild<QAction*>(u"mnu_zugvorschläge"_s)->trigger();
    QCOMPARE(m.Ergebnisliste.count(), 25);
    for (const QString& line :
        {u" 99 HAUSE H8 - H12"_s, u"  7 XYZ A1 - A3"_s, u"  3 RAT A1 - A3"_s})
        m.Ergebnisliste.addItem(line);
    liste_aktualisieren(m);
    window.render();
    QApplication::processEvents();
    QAction* f8 = window.findChild<QAction*>(u"mnu_toplistepruefen"_s);

    QElapsedTimer first;
    first.start();
    f8->trigger();
    QApplication::processEvents();
    const qint64 firstNs = first.nsecsElapsed();
    auto* best = window.findChild<QTableWidget*>(u"bestezuege"_s);
    QVERIFY(best && best->isVisible());
    QCOMPARE(best->rowCount(), 20);

    QList<qint64> nanoseconds;
    for (int run = 0; run < 51; ++run) {
        best->window()->hide();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        f8->trigger();
        QApplication::processEvents();
        nanoseconds.append(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    qInfo("first F8 %.1f ms; later F8 median %.1f ms, slowest %.1f ms of 51", double(firstNs) / 1e6,
        double(nanoseconds.at(nanoseconds.size() / 2)) / 1e6, double(nanoseconds.back()) / 1e6);
    QTest::setBenchmarkResult(
        qreal(nanoseconds.at(nanoseconds.size() / 2)), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchTopListCheck)
#include "bench_toplistcheck.moc"
