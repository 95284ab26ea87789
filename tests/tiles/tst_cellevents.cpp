// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "tiles/cellevents.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCellEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCellOnce();
    void clickPutsATakenUpTileBack();
    void onlySquaresAnswerAClick_data();
    void onlySquaresAnswerAClick();
};

// Board, rack and bag: 225 + 8 + 102 cells, none twice.
void TestCellEvents::everyCellOnce()
{
    // Each cell is keyed by its area and index, so the same index in two areas counts twice.
    QSet<QPair<int, int>> seen;
    for (const CellRef cell : allCells())
        seen.insert({int(cell.area), cell.index});
    // 225 squares plus 8 slots plus 102 bag cells make 335.
    QCOMPARE(allCells().size(), size_t(335));
    QCOMPARE(seen.size(), 335);
    // The board counts from 1 to 225 and the rack from 0 to 7, and the bag's last cell is 102.
    QVERIFY(seen.contains({int(CellRef::Area::Board), 1}));
    QVERIFY(seen.contains({int(CellRef::Area::Board), 225}));
    QVERIFY(seen.contains({int(CellRef::Area::Rack), 0}));
    QVERIFY(seen.contains({int(CellRef::Area::Rack), 7}));
    QVERIFY(seen.contains({int(CellRef::Area::Bag), 102}));
}

// A press takes a movable tile up; released on the spot, it is booked and scored again.
void TestCellEvents::clickPutsATakenUpTileBack()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::lay(m, 113, u'A');
    // Scoring first gives the laid A its booking line and its points, to compare with after the
    // click.
    rechnen(m);
    const QStringList booked = m.gelegt.lines();
    const QString points = m.punkte.text();

    const CellRef square = CellRef::board(113);
    cellFocused(m, square);
    // The press takes the tile up, so its booking line goes before any release.
    QVERIFY(cellPressed(m, square));
    QVERIFY(m.gelegt.lines() != booked);
    // Releasing on the square it came from books and scores the tile again. A held square of 0
    // means no tile is taken up, and a beep of 0 means the put-back made no sound.
    cellClicked(m, fake.platform(), square, true);

    QCOMPARE(m.gelegt.lines(), booked);
    QCOMPARE(m.punkte.text(), points);
    QCOMPARE(m.dragSourceSquare, 0);
    QCOMPARE(fake.beeps(), 0);
}

void TestCellEvents::onlySquaresAnswerAClick_data()
{
    QTest::addColumn<CellRef>("cell");
    QTest::newRow("rack slot") << CellRef::rack(0);
    QTest::newRow("bag cell") << CellRef::bag(1);
}

// The release menu item is checked, yet a click off the board asks nothing.
void TestCellEvents::onlySquaresAnswerAClick()
{
    QFETCH(CellRef, cell);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::putOnRack(m, 0, u'A');
    m.releaseChecked = true;
    // The cell is copied before the click, so its state after the click can be compared with it.
    const Cell before = cellAt(m, cell);

    cellClicked(m, fake.platform(), cell, true);

    QCOMPARE(cellAt(m, cell).state, before.state);
    QVERIFY(fake.questions().isEmpty());
}

QTEST_GUILESS_MAIN(TestCellEvents)
#include "tst_cellevents.moc"
