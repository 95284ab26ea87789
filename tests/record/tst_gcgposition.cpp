// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgposition.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGcgPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bothWays_data();
    void bothWays();
    void notASquare_data();
    void notASquare();
};

void TestGcgPosition::bothWays_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("name");
    // Square 113 lies 112 = 7·15 + 7 past square 1, so it is row 8 and column H; across writes the
    // row first, down the column first.
    QTest::newRow("centre across") << 113 << false << u"8H"_s;
    QTest::newRow("centre down") << 113 << true << u"H8"_s;
    QTest::newRow("A1 across") << 1 << false << u"1A"_s;
    QTest::newRow("A15 down") << 15 << true << u"O1"_s;
    QTest::newRow("O1 across") << 211 << false << u"15A"_s;
    QTest::newRow("O15 down") << 225 << true << u"O15"_s;
    // Square 18 lies 17 = 1·15 + 2 past square 1: row 2 and column C, hence 2C across.
    QTest::newRow("B3 across: row 2, column C") << 18 << false << u"2C"_s;
}

void TestGcgPosition::bothWays()
{
    QFETCH(int, square);
    QFETCH(bool, down);
    QFETCH(QString, name);
    QCOMPARE(gcg::positionName({square, down}), name);
    QCOMPARE(gcg::readPosition(name), (gcg::Position{square, down}));
    // readPosition must accept lower-case column letters as well.
    QCOMPARE(gcg::readPosition(name.toLower()), (gcg::Position{square, down}));
}

void TestGcgPosition::notASquare_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("row 0") << u"0A"_s;
    QTest::newRow("row 16") << u"16A"_s;
    QTest::newRow("column P") << u"8P"_s;
    // Only rows 1 to 15 in ASCII digits without a leading zero, and only columns A to O, form a
    // square; every other form reads as none.
    QTest::newRow("leading zero") << u"08H"_s;
    QTest::newRow("letters only") << u"HH"_s;
    QTest::newRow("digits only") << u"88"_s;
    QTest::newRow("three digits") << u"H100"_s;
    QTest::newRow("a sign") << u"H+8"_s;
    QTest::newRow("Arabic digit") << u"H\u0668"_s;
}

void TestGcgPosition::notASquare()
{
    QFETCH(QString, name);
    QCOMPARE(gcg::readPosition(name), std::nullopt);
}

QTEST_GUILESS_MAIN(TestGcgPosition)
#include "tst_gcgposition.moc"
