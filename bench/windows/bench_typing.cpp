// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamesnapshot.h"
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/programwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class BenchTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterUndoRedoOnACrowdedBoard_data();
    void letterUndoRedoOnACrowdedBoard();
};

namespace {

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

void BenchTyping::letterUndoRedoOnACrowdedBoard_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("typed letter") << 0;
    QTest::newRow("undo") << 1;
    QTest::newRow("redo") << 2;
}

// From the key press, or the menu item, to the repainted window: a letter typed as the seventh
// tile of a move across row H between rows G and I full of fixed tiles, then undone and
// redone. Each run starts from the same position, with a history already full.
void BenchTyping::letterUndoRedoOnACrowdedBoard()
{
    QFETCH(int, what);
    QTemporaryDir program;
    ProgramWindow shown(program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    const QString letter = fixture::sixTilesOfACrowdedMove(m).toLower();
    const GameSnapshot start = capture(m, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget* square = window.findChild<QWidget*>(u"a115"_s);
    QAction* undo = window.findChild<QAction*>(u"mnu_rueckgaengig"_s);
    QAction* redo = window.findChild<QAction*>(u"mnu_wiederholen"_s);
    QList<qint64> nanoseconds;
    for (int run = 0; run < 301; ++run) {
        restore(m, start);
        window.render();
        // A click puts the cursor on the square, across.
        QTest::mouseClick(square, Qt::LeftButton);
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(square, &key);
        QApplication::processEvents();
        const qint64 typed = timer.nsecsElapsed();
        QVERIFY(m.a[115].showsPicture());

        timer.restart();
        undo->trigger();
        QApplication::processEvents();
        const qint64 undone = timer.nsecsElapsed();
        QVERIFY(!m.a[115].showsPicture());

        timer.restart();
        redo->trigger();
        QApplication::processEvents();
        const qint64 redone = timer.nsecsElapsed();
        QVERIFY(m.a[115].showsPicture());
        nanoseconds.append(what == 0 ? typed : what == 1 ? undone : redone);
    }
    QVERIFY(window.findChild<QLineEdit*>(u"punkte"_s)->text().toInt() > 50);
    QTest::setBenchmarkResult(qreal(median(nanoseconds)), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchTyping)
#include "bench_typing.moc"
