// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history.h"
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/mouse.h"
#include "support/recordedgame.h"
#include "tiles/doubleclick.h"
#include "tiles/turncommands.h"

#include <QTest>

#include <malloc.h>

class BenchHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memoryOfAFullHistory();
    void memoryWithFixingMoves();
};

namespace {

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// A tile from the rack onto a square and back by a double-click, on ever other squares of a
// crowded board: every step rewrites the empty cells and changes the move's lists.
void play(Murmex& m, FakePlatform& fake, History* history, int steps)
{
    for (int i = 0; i < steps; ++i) {
        if (history)
            history->begin(m, Typing());
        const int square = 136 + (i / 2) % 60;
        if (i % 2 == 0) {
            mouse::drag(m, fake.platform(), CellRef::rack(0), CellRef::board(square));
        } else {
            a_DblClick(m, square);
        }
        if (history)
            history->commit(m, Typing());
    }
}

// Four steps at a time along the snake of a recorded game: a tile laid and double-clicked back,
// laid again and fixed, each fix a new entry of the record.
void playAndFix(Murmex& m, FakePlatform& fake, History* history, int steps, int laid)
{
    for (int i = 0; i < steps; ++i) {
        if (history)
            history->begin(m, Typing());
        const int square = fixture::snakeSquare(laid + i / 4);
        if (i % 4 == 0)
            fixture::drawOntoRack(m, 0);
        if (i % 4 == 1)
            a_DblClick(m, square);
        else if (i % 4 == 3)
            Command3_Click(m, fake.platform());
        else
            mouse::drag(m, fake.platform(), CellRef::rack(0), CellRef::board(square));
        if (history)
            history->commit(m, Typing());
    }
}

} // namespace

// The heap a history of 200 steps holds beyond the game itself: the same steps played twice,
// once without and once with the history.
void BenchHistory::memoryOfAFullHistory()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::sixTilesOfACrowdedMove(m);
    play(m, fake, nullptr, 2 * History::kSteps);

    const std::size_t before = heapInUse();
    auto history = std::make_unique<History>();
    play(m, fake, history.get(), 2 * History::kSteps);
    const std::size_t held = heapInUse() - before;
    qInfo("a history of %d steps holds %zu bytes (%.1f KiB a step)", History::kSteps, held,
        double(held) / History::kSteps / 1024);
    QVERIFY(history->canUndo());
    QTest::setBenchmarkResult(qreal(held), QTest::BytesAllocated);
}

// The same with a record behind the board: a game of 40 entries, then 200 steps of which every
// fourth fixes a tile, so that the record grows to 90 entries. The game grows as well; its own
// growth is measured on a second copy played without the history and taken off.
void BenchHistory::memoryWithFixingMoves()
{
    FakePlatform fake;
    Murmex played;
    Murmex withHistory;
    fixture::startEmptyGame(played);
    fixture::startEmptyGame(withHistory);
    const int laid = fixture::playRecordedGame(played, fake.platform(), 40);
    fixture::playRecordedGame(withHistory, fake.platform(), 40);
    QVERIFY(fake.questions().isEmpty());
    QCOMPARE(withHistory.record, played.record);

    std::size_t before = heapInUse();
    playAndFix(played, fake, nullptr, History::kSteps, laid);
    const std::size_t grown = heapInUse() - before;

    before = heapInUse();
    auto history = std::make_unique<History>();
    playAndFix(withHistory, fake, history.get(), History::kSteps, laid);
    const std::size_t held = heapInUse() - before - grown;
    QCOMPARE(withHistory.record.entries().size(), 40 + History::kSteps / 4);
    QCOMPARE(withHistory.record, played.record);
    qInfo("a history of %d steps, %d of them fixing, holds %zu bytes (%.1f KiB a step)",
        History::kSteps, History::kSteps / 4, held, double(held) / History::kSteps / 1024);
    QVERIFY(history->canUndo());
    QTest::setBenchmarkResult(qreal(held), QTest::BytesAllocated);
}

QTEST_GUILESS_MAIN(BenchHistory)
#include "bench_history.moc"
