// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/boardgeometry.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the board numbering: squares 1 to 225 run row by row, fifteen to a row, with rows
// lettered A to O and columns numbered 1 to 15. The first test maps a square number to its row,
// column and name and back through board::squareAt. The second checks, for a given square, the
// first and last square of its row and the top and bottom square of its column.
class TestBoardGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void squareNames_data();
    void squareNames();
    void walkLimits_data();
    void walkLimits();
};

void TestBoardGeometry::squareNames_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("top left") << 1 << 1 << 1 << u"A1"_s;
    QTest::newRow("end of row A") << 15 << 1 << 15 << u"A15"_s;
    QTest::newRow("start of row B") << 16 << 2 << 1 << u"B1"_s;
    // 113 = 7 × 15 + 8, so the centre is column 8 of row 8, the eighth letter giving the name H8.
    QTest::newRow("centre") << 113 << 8 << 8 << u"H8"_s;
    QTest::newRow("bottom left") << 211 << 15 << 1 << u"O1"_s;
    QTest::newRow("bottom right") << 225 << 15 << 15 << u"O15"_s;
}

// A square's name is its row letter and its column without leading zero, and the number
// comes back from row and column.
void TestBoardGeometry::squareNames()
{
    QFETCH(int, square);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    QCOMPARE(board::rowOf(square), row);
    QCOMPARE(board::columnOf(square), column);
    QCOMPARE(board::squareName(square), name);
    QCOMPARE(board::squareAt(row, column), square);
}

void TestBoardGeometry::walkLimits_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("rowStart");
    QTest::addColumn<int>("rowEnd");
    QTest::addColumn<int>("columnTop");
    QTest::addColumn<int>("columnBottom");
    // Square 15 ends row A although it divides by 15 evenly, so its row must run 1 to 15 and its
    // column 15 to 225, not into row B.
    QTest::newRow("A15, a multiple of 15") << 15 << 1 << 15 << 15 << 225;
    QTest::newRow("B1") << 16 << 16 << 30 << 1 << 211;
    QTest::newRow("H8") << 113 << 106 << 120 << 8 << 218;
    QTest::newRow("O15") << 225 << 211 << 225 << 15 << 225;
}

// A walk along a row or column never wraps into the next one.
void TestBoardGeometry::walkLimits()
{
    QFETCH(int, square);
    QFETCH(int, rowStart);
    QFETCH(int, rowEnd);
    QFETCH(int, columnTop);
    QFETCH(int, columnBottom);
    QCOMPARE(board::rowStart(square), rowStart);
    QCOMPARE(board::rowEnd(square), rowEnd);
    QCOMPARE(board::columnTop(square), columnTop);
    QCOMPARE(board::columnBottom(square), columnBottom);
}

QTEST_GUILESS_MAIN(TestBoardGeometry)
#include "tst_boardgeometry.moc"
