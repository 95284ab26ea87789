// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"
#include "platform/clockseededrandom.h"

#include <QTest>

namespace {

// A clock whose ticks are whatever value holds, so the seed can be fixed and then changed between
// draws.
class FixedClock : public Clock
{
public:
    std::uint64_t ticks() const override { return value; }
    std::uint64_t value = 42;
};

} // namespace

class TestClockSeededRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameSeedSameNumbers();
    void uniformInUnitInterval();
};

void TestClockSeededRandom::sameSeedSameNumbers()
{
    FixedClock clock;
    ClockSeededRandom random(clock);
    // Seeding twice from the same tick count must restart the same sequence, so the first draw
    // after each seeding is equal.
    random.seedFromClock();
    const double first = random.uniform();
    random.seedFromClock();
    QCOMPARE(random.uniform(), first);
    // One tick later must give a different first number.
    clock.value = 43;
    random.seedFromClock();
    QVERIFY(random.uniform() != first);
}

// Drawing r = int(n * u + 1) needs u below 1, and every cell must be reachable.
void TestClockSeededRandom::uniformInUnitInterval()
{
    FixedClock clock;
    ClockSeededRandom random(clock);
    int hits[10] = {};
    for (int i = 0; i < 10000; ++i) {
        const double u = random.uniform();
        QVERIFY(u >= 0.0 && u < 1.0);
        // Because u lies in [0, 1), int(u * 10) is a cell from 0 to 9; 10000 draws expect 1000 per
        // cell, and 800 to 1200 allows 20% either way.
        ++hits[int(u * 10)];
    }
    for (int hit : hits)
        QVERIFY(hit > 800 && hit < 1200);
}

QTEST_GUILESS_MAIN(TestClockSeededRandom)
#include "tst_clockseededrandom.moc"
