// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "support/middlegamewindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class BenchF5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void suggestionsIntoTheList();
};

namespace {

qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

} // namespace

// From F5 to the filled and repainted list: HAUS, HUND, SAND and NEIN on the board, seven
// tiles on the rack. The first press maps the word graph; the later ones start from an empty
// list each.
void BenchF5::suggestionsIntoTheList()
{
    MiddleGameWindow game(QStringLiteral(MURMEX_GRAPH_FILE), u"ERNSTAL"_s);
    Murmex& m = game.shown.m;
    MainWindow& window = game.shown.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.render();
    QApplication::processEvents();
    QAction* f5 = window.findChild<QAction*>(u"mnu_zugvorschläge"_s);

    QElapsedTimer first;
    first.start();
    f5->trigger();
    QApplication::processEvents();
    const qint64 firstNs = first.nsecsElapsed();
    const qint64 rss = residentKiB();
    QCOMPARE(m.Ergebnisliste.count(), 25);

    QList<qint64> nanoseconds;
    for (int run = 0; run < 51; ++run) {
        m.Ergebnisliste.clear();
        window.render();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        f5->trigger();
        QApplication::processEvents();
        nanoseconds.append(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    qInfo("first F5 %.1f ms, resident %lld KiB after it; later F5 median %.1f ms of 51",
        double(firstNs) / 1e6, rss, double(nanoseconds.at(nanoseconds.size() / 2)) / 1e6);
    QTest::setBenchmarkResult(
        qreal(nanoseconds.at(nanoseconds.size() / 2)), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchF5)
#include "bench_f5.moc"
