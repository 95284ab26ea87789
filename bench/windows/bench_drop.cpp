// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamesnapshot.h"
#include "model/murmex.h"
#include "platform/qt/dragpayload.h"
#include "support/boardfixture.h"
#include "support/dropevents.h"
#include "support/programwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

class BenchDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rackTileOntoACrowdedBoard_data();
    void rackTileOntoACrowdedBoard();
};

void BenchDrop::rackTileOntoACrowdedBoard_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

// From the drop event to the repainted window: a rack tile laid as the seventh tile of a move
// across row H, with rows G and I full of fixed tiles. Each run starts from the same position;
// only the drop and the repaint after it are timed, at a zoom step.
void BenchDrop::rackTileOntoACrowdedBoard()
{
    QFETCH(int, percent);
    QTemporaryDir program;
    ProgramWindow shown(program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    fixture::sixTilesOfACrowdedMove(m);
    const GameSnapshot start = capture(m, nullptr);
    window.findChild<QAction*>(u"mnu_zoom_%1"_s.arg(percent))->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const std::unique_ptr<QMimeData> data(dragpayload::encode(CellRef::rack(0)));
    QWidget* target = window.findChild<QWidget*>(u"a115"_s);
    QList<qint64> nanoseconds;
    for (int run = 0; run < 301; ++run) {
        restore(m, start);
        window.render();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        deliverDrop(target, data.get());
        QApplication::processEvents();
        nanoseconds.append(timer.nsecsElapsed());
    }
    QVERIFY(window.findChild<QLineEdit*>(u"punkte"_s)->text().toInt() > 50);
    std::sort(nanoseconds.begin(), nanoseconds.end());
    QTest::setBenchmarkResult(
        qreal(nanoseconds.at(nanoseconds.size() / 2)), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchDrop)
#include "bench_drop.moc"
