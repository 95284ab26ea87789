// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/placedline.h"
#include "model/statestring.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the state strings that describe a square, a rack slot or a bag cell, and the placed lines
// built from them. A state string holds seven fields separated by spaces: square number, letter,
// two-character value, status, letter factor, word factor and tile number, with _ filling any
// field that has no value. The state:: readers turn these fields into numbers and flags, and the
// edits rewrite some fields while keeping the rest. The placed:: lines put a sign before a state
// string and pair with each other by comparing it.
class TestStateString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fields_data();
    void fields();
    void edits_data();
    void edits();
    void aPlacedLineReadsLikeItsStateString();
    void placedLinesPairByTheirStateString_data();
    void placedLinesPairByTheirStateString();
};

void TestStateString::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("square");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("points");
    QTest::addColumn<QChar>("status");
    QTest::addColumn<int>("letterFactor");
    QTest::addColumn<int>("wordFactor");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("holdsTile");
    QTest::addColumn<bool>("blank");

    // Points are the value field 01 read as a number, and the factors 1 and 2 are those of the
    // centre square.
    QTest::newRow("tile laid on the centre")
        << u"113 A01 M 1 2 005"_s << 113 << QChar(u'A') << u"01"_s << 1 << QChar(u'M') << 1 << 2
        << 5 << true << false;
    // A lettered blank keeps the value 00, so it scores 0; status F goes with factors 1 1, since a
    // fixed tile's premiums are used up.
    QTest::newRow("fixed lettered blank") << u"021 e00 F 1 1 101"_s << 21 << QChar(u'e') << u"00"_s
                                          << 0 << QChar(u'F') << 1 << 1 << 101 << true << true;
    // An empty square has _ for letter and tile, so the tile reads 0 and holdsTile is false, while
    // the number and factors are still read.
    QTest::newRow("empty square") << u"113 ___ M 1 2 ___"_s << 113 << QChar(u'_') << u"__"_s << 0
                                  << QChar(u'M') << 1 << 2 << 0 << false << false;
    // On the rack the square and factor fields are _, and they read as 0.
    QTest::newRow("tile on the rack") << u"___ Q10 M _ _ 067"_s << 0 << QChar(u'Q') << u"10"_s << 10
                                      << QChar(u'M') << 0 << 0 << 67 << true << false;
    // A damaged game file: fields past the end read short, nothing fails.
    QTest::newRow("too short") << u"113"_s << 113 << QChar() << QString() << 0 << QChar() << 0 << 0
                               << 0 << true << false;
    // Numbers other than plain digits read as QStringView::toInt reads them.
    QTest::newRow("signs and letters in number fields")
        << u"+13 A+5 M - 3 7_7"_s << 13 << QChar(u'A') << u"+5"_s << 5 << QChar(u'M') << 0 << 3 << 0
        << true << false;
}

void TestStateString::fields()
{
    QFETCH(QString, text);
    QTEST(state::squareNumber(text), "square");
    QTEST(state::letter(text), "letter");
    QTEST(state::value(text).toString(), "value");
    QTEST(state::points(text), "points");
    QTEST(state::status(text), "status");
    QTEST(state::letterFactor(text), "letterFactor");
    QTEST(state::wordFactor(text), "wordFactor");
    QTEST(state::tileNumber(text), "tile");
    QTEST(state::holdsTile(text), "holdsTile");
    QTEST(state::isBlank(text), "blank");
}

// Each edit writes its own positions and keeps the others, as the moves of a tile need it.
void TestStateString::edits_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");

    const QString square = u"113 ___ M 1 2 ___"_s;
    const QString rackA = u"___ A01 M _ _ 005"_s;
    const QString laidA = u"113 A01 M 1 2 005"_s;
    // withTileOf takes the square number and factors from the first string and the letter, value
    // and tile from the second: 113 ___ M 1 2 ___ with ___ A01 M _ _ 005 gives 113 A01 M 1 2 005.
    QTest::newRow("rack tile laid on a square") << state::withTileOf(square, rackA) << laidA;
    QTest::newRow("board tile put on an empty rack slot")
        << state::withTileOf(state::kEmptyCell.toString(), laidA) << rackA;
    QTest::newRow("board tile off the board") << state::offBoard(laidA) << rackA;
    // A lettered blank keeps its letter e when it leaves the board.
    QTest::newRow("lettered blank into the bag")
        << state::offBoard(u"113 e00 M 1 2 101"_s) << u"___ e00 M _ _ 101"_s;
    QTest::newRow("square emptied keeps number and multipliers") << state::emptied(laidA) << square;
    QTest::newRow("rack slot emptied") << state::emptied(rackA) << state::kEmptyCell.toString();
    QTest::newRow("blank given a letter")
        << state::withLetter(u"113 _00 M 1 2 101"_s, u'e') << u"113 e00 M 1 2 101"_s;
    QTest::newRow("blank losing its letter")
        << state::withLetter(u"___ e00 M _ _ 101"_s, u'_') << u"___ _00 M _ _ 101"_s;
    // fixed sets status F and both factors to 1; released with 1 and 2 puts the centre's factors
    // back.
    QTest::newRow("fixed") << state::fixed(laidA) << u"113 A01 F 1 1 005"_s;
    QTest::newRow("released") << state::released(u"113 A01 F 1 1 005"_s, 1, 2) << laidA;
    QTest::newRow("empty square of its own")
        << state::emptySquare(21, 3, 1) << u"021 ___ M 3 1 ___"_s;
    // The old string supplies only the factors; its square number 999 is replaced by 113.
    QTest::newRow("empty square keeps the old multipliers")
        << state::emptySquare(113, u"999 A01 M 1 2 005"_s) << square;
}

void TestStateString::edits()
{
    QFETCH(QString, result);
    QTEST(result, "expected");
}

void TestStateString::aPlacedLineReadsLikeItsStateString()
{
    // A laid line is + before the state string. takenUp gives a line that isTakenUp recognises,
    // and stateOf hands back the state-string part for the state:: readers.
    const QString line = placed::laid(u"113 H02 M 1 2 034"_s);
    QCOMPARE(line, u"+113 H02 M 1 2 034"_s);
    QVERIFY(!placed::isTakenUp(line));
    QVERIFY(placed::isTakenUp(placed::takenUp(u"113 H02 M 1 2 034"_s)));
    const QStringView tile = placed::stateOf(line);
    QCOMPARE(state::squareNumber(tile), 113);
    QCOMPARE(state::letter(tile), u'H');
    QCOMPARE(state::value(tile).toInt(), 2);
    QCOMPARE(state::letterFactor(tile), 1);
    QCOMPARE(state::wordFactor(tile), 2);
    QCOMPARE(state::tileNumber(tile), 34);
}

void TestStateString::placedLinesPairByTheirStateString_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("pair");
    QTest::newRow("laid and taken up")
        << u"+113 H02 M 1 2 034"_s << u"-113 H02 M 1 2 034"_s << true;
    QTest::newRow("another square") << u"+114 H02 M 1 1 034"_s << u"-113 H02 M 1 2 034"_s << false;
    // A blank on the same square with another letter has a different state string, so the two
    // lines do not pair.
    QTest::newRow("another letter on a blank")
        << u"+113 e00 M 1 2 101"_s << u"-113 a00 M 1 2 101"_s << false;
    // These lines differ only in text after the state string, ..x against ..y, and they still
    // pair.
    QTest::newRow("beyond twenty characters")
        << u"+113 H02 M 1 2 034 ..x"_s << u"-113 H02 M 1 2 034 ..y"_s << true;
}

void TestStateString::placedLinesPairByTheirStateString()
{
    QFETCH(QString, line);
    QFETCH(QString, other);
    QTEST(placed::carrySameState(line, other), "pair");
}

QTEST_GUILESS_MAIN(TestStateString)
#include "tst_statestring.moc"
