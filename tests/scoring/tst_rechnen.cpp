// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "model/placedline.h"
#include "model/statestring.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fault = MoveScore::Fault;

// Checks rechnen and scoreMove on tiles fixed on the board and tiles laid this turn: points, the
// main word's squares and the fault found.
class TestRechnen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moves_data();
    void moves();
    void singleTileFormsTwoWords();
    void singleTileListsItsLongerWord_data();
    void singleTileListsItsLongerWord();
    void nothingWhileASituationIsLaid();
    void bookedSquaresOffTheBoard_data();
    void bookedSquaresOffTheBoard();
};

namespace {

// Reads the square number out of each line of a protokoll list, to compare with the expected
// space-separated squares.
QString squaresOf(const ListBox& list)
{
    QStringList squares;
    for (const QString& line : list.lines())
        squares.append(QString::number(state::squareNumber(placed::stateOf(line))));
    return squares.join(u' ');
}

// Formats a word's squares the same way, so scoreMove's words can be compared with protokoll(0).
QString squaresOf(const std::vector<int>& squares)
{
    QStringList names;
    for (const int square : squares)
        names.append(QString::number(square));
    return names.join(u' ');
}

} // namespace

void TestRechnen::moves_data()
{
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("laid");
    QTest::addColumn<int>("bag");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("mainWord");
    QTest::addColumn<Fault>("fault");

    // The bag count around 95 does not change a first move's score: 94, 95 and 96 all give 8.
    QTest::newRow("first move doubled by the centre")
        << u""_s << u"113A 114B"_s << 95 << u"8"_s << u"113 114"_s << Fault::None;
    QTest::newRow("first move with 94 in the bag")
        << u""_s << u"113A 114B"_s << 94 << u"8"_s << u"113 114"_s << Fault::None;
    QTest::newRow("first move with 96 in the bag")
        << u""_s << u"113A 114B"_s << 96 << u"8"_s << u"113 114"_s << Fault::None;
    QTest::newRow("later move touching nothing, 95 in the bag")
        << u"113A 114B"_s << u"65A 80B"_s << 95 << u"0"_s << u"65 80"_s << Fault::NotConnected;
    // Square 97 is in row G while the other six tiles are in row H, so the move has no line, no
    // main word and no seven-tile bonus.
    QTest::newRow("seven tiles in no line score no bonus")
        << u""_s << u"97A 113B 114C 115D 116E 117F 118G"_s << 95 << u"0"_s << u""_s
        << Fault::NotInLine;
    QTest::newRow("centre not covered")
        << u""_s << u"110A 111B"_s << 95 << u"0"_s << u"110 111"_s << Fault::CentreEmpty;
    QTest::newRow("single tile touching nothing")
        << u""_s << u"113A"_s << 95 << u"0"_s << u"113"_s << Fault::NoWord;
    // Seven tiles score their 70 plus a bonus, for 120.
    QTest::newRow("seven tiles: 70 and the bonus")
        << u""_s << u"110Q 111Y 112X 113C 114A 115E 116I"_s << 95 << u"120"_s
        << u"110 111 112 113 114 115 116"_s << Fault::None;
    // 131 and 146 are straight below the fixed S at 116, so the main word starts at 116.
    QTest::newRow("down from a fixed word") << u"113H 114A 115U 116S"_s << u"131E 146R"_s << 80
                                            << u"3"_s << u"116 131 146"_s << Fault::None;
    QTest::newRow("fixed tile on a premium counts plain")
        << u"113A"_s << u"114B"_s << 80 << u"4"_s << u"114"_s << Fault::None;
    QTest::newRow("double word doubles main and cross word")
        << u"113E 140H"_s << u"155A 156B"_s << 80 << u"14"_s << u"155 156"_s << Fault::None;
    QTest::newRow("triple letter counts in both words")
        << u"113E 126O 140H"_s << u"141K"_s << 80 << u"28"_s << u"126 141"_s << Fault::None;
    QTest::newRow("blank on a triple letter adds 0")
        << u"113E 140H"_s << u"141e"_s << 80 << u"2"_s << u"141"_s << Fault::None;
    // 50 and 52 leave 51 empty, a gap in the move.
    QTest::newRow("gap between laid tiles")
        << u"113E 35H"_s << u"50A 52B"_s << 80 << u"0"_s << u"50 52"_s << Fault::Gap;
    QTest::newRow("gap filled by a fixed tile")
        << u"113E 51C"_s << u"50A 52B"_s << 80 << u"8"_s << u"50 51 52"_s << Fault::None;
    QTest::newRow("fixed tile reached from three laid tiles kept once")
        << u"113E 51C"_s << u"50A 52B 53D"_s << 80 << u"10"_s << u"50 51 52 53"_s << Fault::None;
    // 20, 35 and 50 differ by 15, so they share a column and read downward through the fixed C.
    QTest::newRow("same column is vertical")
        << u"113E 50C"_s << u"20A 35B"_s << 80 << u"8"_s << u"20 35 50"_s << Fault::None;
    QTest::newRow("same row is horizontal")
        << u"113E 22C"_s << u"20A 21B"_s << 80 << u"14"_s << u"20 21 22"_s << Fault::None;
    QTest::newRow("neither row nor column")
        << u"113E 5C"_s << u"20A 36B"_s << 80 << u"0"_s << u""_s << Fault::NotInLine;
    // 15 is the last square of row A and 16 the first of row B, so consecutive numbers here are
    // not one line.
    QTest::newRow("a row does not run on into the next")
        << u"113E 29C"_s << u"14A 15B 16D"_s << 80 << u"0"_s << u"14 15 16"_s << Fault::NotInLine;
    // Eight laid tiles are refused before any word is formed, so the main word is empty.
    QTest::newRow("eight laid tiles cannot count")
        << u"113E 108C"_s << u"94A 109B 110D 111E 112F 114G 115H 116I"_s << 80 << u"0"_s << u""_s
        << Fault::TooManyTiles;
}

void TestRechnen::moves()
{
    QFETCH(QString, fixed);
    QFETCH(QString, laid);
    QFETCH(int, bag);
    QFETCH(QString, points);
    QFETCH(QString, mainWord);
    QFETCH(Fault, fault);
    Murmex m;
    // The order matters: tiles are fixed before laid ones are added, and the bag is set last, just
    // before scoring.
    fixture::startEmptyGame(m);
    fixture::place(m, fixed, fixture::fix);
    fixture::place(m, laid, fixture::lay);
    fixture::leaveInBag(m, bag);

    // rechnen writes the score into punkte and the main word's squares into protokoll(0).
    rechnen(m);

    QCOMPARE(m.punkte.text(), points);
    QCOMPARE(squaresOf(m.protokoll[0]), mainWord);
    // scoreMove must agree with what rechnen wrote, in both fault and points.
    const MoveScore score = scoreMove(m);
    QCOMPARE(score.fault, fault);
    QCOMPARE(score.points, points.toInt());
    // A single tile's word down may be no word; then the one across comes first.
    if (fault == Fault::None && m.protokoll[0].count() > 1)
        QCOMPARE(squaresOf(score.words.front().squares), mainWord);
}

// Between fixed tiles above and below and one to its left: the vertical word in protokoll(0),
// the horizontal one in protokoll(1), both scored.
void TestRechnen::singleTileFormsTwoWords()
{
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113H 143E 127S"_s, fixture::fix);
    fixture::place(m, u"128A"_s, fixture::lay);
    rechnen(m);
    // The laid A at 128 joins H above and E below into a vertical word, and joins S on its left
    // into a horizontal one.
    QCOMPARE(squaresOf(m.protokoll[0]), u"113 128 143"_s);
    QCOMPARE(squaresOf(m.protokoll[1]), u"127 128"_s);
    QCOMPARE(m.punkte.text(), u"6"_s);
    // The word across is listed only when it is at least as long.
    const MoveScore score = scoreMove(m);
    QCOMPARE(score.fault, Fault::None);
    QCOMPARE(score.words.size(), 2u);
    // The vertical word HAE is listed because it is longer, three letters against two.
    QCOMPARE(score.listedWord().letters, u"HAE"_s);
    QCOMPARE(squaresOf(score.words[1].squares), u"127 128"_s);
    QCOMPARE(score.words[1].letters, u"SA"_s);
}

// A single tile lists its longer word, a tie going to the word across.
void TestRechnen::singleTileListsItsLongerWord_data()
{
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("listed");
    // Across runs A, S, H and the laid A from 111 to 114. Nothing lies above or below 114, so the
    // word down is one letter.
    QTest::newRow("across longer") << u"113H 111A 112S 128E"_s << u"111 112 113 114"_s;
    // Down runs the laid A to N from 114 to 159, four letters. Across is H, A, S, only three.
    QTest::newRow("down longer") << u"113H 129E 144R 159N 115S"_s << u"114 129 144 159"_s;
    QTest::newRow("tie goes across") << u"113H 129E 115S"_s << u"113 114 115"_s;
}

void TestRechnen::singleTileListsItsLongerWord()
{
    QFETCH(QString, fixed);
    QFETCH(QString, listed);
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::place(m, fixed, fixture::fix);
    fixture::place(m, u"114A"_s, fixture::lay);
    const MoveScore score = scoreMove(m);
    // counts() has to hold before listedWord is read.
    QVERIFY(score.counts());
    QCOMPARE(squaresOf(score.listedWord().squares), listed);
}

void TestRechnen::nothingWhileASituationIsLaid()
{
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113A 114B"_s, fixture::lay);
    fixture::leaveInBag(m, 95);
    m.punkte.setText(u"17"_s);
    m.protokoll[2].addItem(u"+kept"_s);
    // While a situation is shown, rechnen leaves punkte and the protokoll lists untouched, even
    // with a scorable move on the board.
    m.spielsituationShown = true;
    rechnen(m);
    QCOMPARE(m.punkte.text(), u"17"_s);
    QCOMPARE(m.protokoll[2].line(0), u"+kept"_s);
}

void TestRechnen::bookedSquaresOffTheBoard_data()
{
    QTest::addColumn<QString>("line");
    // Off the board, square 0, negative, or no number at all: each is a line the scoring has to
    // reject.
    QTest::newRow("past the last square") << u"+999 A01 M 1 1 001"_s;
    QTest::newRow("square 0") << u"+000 A01 M 1 1 001"_s;
    QTest::newRow("negative") << u"+-12 A01 M 1 1 001"_s;
    QTest::newRow("no number") << u"+abc"_s;
}

// Lines from a damaged game file are no move, and no walk leaves the board.
void TestRechnen::bookedSquaresOffTheBoard()
{
    QFETCH(QString, line);
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::fix(m, 113, u'H');
    fixture::lay(m, 114, u'A');
    m.gelegt.addItem(line);
    rechnen(m);
    // Without the extra line, H fixed and A laid would score. The damaged line makes the whole
    // move count 0.
    QCOMPARE(m.punkte.text(), u"0"_s);
}

QTEST_GUILESS_MAIN(TestRechnen)
#include "tst_rechnen.moc"
