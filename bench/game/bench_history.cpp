// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history.h"
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/mouse.h"
#include "tiles/doubleclick.h"

#include <QTest>

#include <malloc.h>

class BenchHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memoryOfAFullHistory();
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
            history->begin(m);
        const int square = 136 + (i / 2) % 60;
        if (i % 2 == 0) {
            mouse::drag(m, fake.platform(), CellRef::rack(0), CellRef::board(square));
        } else {
            a_DblClick(m, square);
        }
        if (history)
            history->commit(m);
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

QTEST_GUILESS_MAIN(BenchHistory)
#include "bench_history.moc"
