// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamesnapshot.h"
#include "model/murmex.h"
#include "support/fakeplatform.h"
#include "support/programwindow.h"
#include "support/recordedgame.h"
#include "tiles/cellref.h"
#include "tiles/laymove.h"
#include "windows/recordwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class BenchFixing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixAfterTwentyEntries_data();
    void fixAfterTwentyEntries();
};

void BenchFixing::fixAfterTwentyEntries_data()
{
    QTest::addColumn<bool>("recordShown");
    QTest::newRow("main window") << false;
    // The "Spielverlauf" follows every action, after the main window has shown it.
    QTest::newRow("with the Spielverlauf open") << true;
}

// From "Buchstaben auf Brett fixieren" to the repainted window: a tile laid beside the tiles of
// a game whose record holds 20 entries, fixed through the button as the player clicks it, the
// record's new entry included. Each run starts from the same position; only the click and the
// repaint after it are timed.
void BenchFixing::fixAfterTwentyEntries()
{
    QFETCH(bool, recordShown);
    QTemporaryDir program;
    ProgramWindow shown(program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    FakePlatform fake;
    const int laid = fixture::playRecordedGame(m, fake.platform(), 20);
    fixture::drawOntoRack(m, 0);
    layTile(m, fake.platform(), CellRef::rack(0), fixture::snakeSquare(laid), QChar());
    const GameSnapshot start = capture(m, nullptr);
    QVERIFY(shown.show());
    if (recordShown) {
        window.findChild<QAction*>(u"mnu_spielverlauf"_s)->trigger();
        auto* record = window.findChild<RecordWindow*>();
        QVERIFY(record && QTest::qWaitForWindowExposed(record));
    }

    auto* fix = window.findChild<QPushButton*>(u"Command3"_s);
    QList<qint64> nanoseconds;
    for (int run = 0; run < 101; ++run) {
        restore(m, start);
        window.render();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        fix->click();
        window.repaint();
        nanoseconds.append(timer.nsecsElapsed());
        // The Spielverlauf follows once the main window shows the move.
        QApplication::processEvents();
        QCOMPARE(m.record.entries().size(), 21);
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    QTest::setBenchmarkResult(
        qreal(nanoseconds.at(nanoseconds.size() / 2)), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchFixing)
#include "bench_fixing.moc"
