// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/candidatelist.h"
#include "lists/layword.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLayWord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysTheWord_data();
    void laysTheWord();
    void blankTakesTheWordsLetter();
    void movableTilesGoBackFirst();
    void notScoredWhileASituationIsLaid();
    void linesThatLayNothing_data();
    void linesThatLayNothing();
};

namespace {

// Selects the line as a press on the visible list would.
void select(Murmex& m, const QString& line)
{
    // The line is added at the end of the visible list, so its index is count() - 1.
    m.ergebnis_sortiert.addItem(line);
    ergebnis_sortiert_MouseDown(m, m.ergebnis_sortiert.count() - 1, MouseButton::Left);
}

void toRack(Murmex& m, const QString& letters)
{
    // Letter i goes to rack slot i, so a "_" in the text leaves a blank on that slot.
    for (int i = 0; i < letters.size(); ++i)
        fixture::putOnRack(m, i, letters.at(i));
}

QString lettersOnBoard(const Murmex& m)
{
    // Writes each square showing a tile as number, letter and status code. In the data below M
    // marks tiles laid by the command and F the fixed tile.
    QStringList laid;
    for (int q = 1; q <= 225; ++q)
        if (m.a[q].showsPicture())
            laid.append(
                QString::number(q) + state::letter(m.a[q].state) + state::status(m.a[q].state));
    return laid.join(u' ');
}

QString rackLetters(const Murmex& m)
{
    // One character per rack slot, with "_" where the slot is shown empty after laying.
    QString letters;
    for (const Cell& slot : m.bb)
        letters += state::letter(slot.state);
    return letters;
}

} // namespace

void TestLayWord::laysTheWord_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("rackAfter");
    QTest::newRow("across") << u"HAUS"_s << u""_s << u" 10 HAUS H8 - H11"_s
                            << u"113HM 114AM 115UM 116SM"_s << u"________"_s;
    QTest::newRow("down") << u"HAUS"_s << u""_s << u" 10 HAUS H8 - K8"_s
                          << u"113HM 128AM 143UM 158SM"_s << u"________"_s;
    // The A is already fixed on 114, so only H, U and S come from the rack, and the A stays in
    // slot 1.
    QTest::newRow("past a fixed tile") << u"HAUS"_s << u"114A"_s << u"  5 HAUS H8 - H11"_s
                                       << u"113HM 114AF 115UM 116SM"_s << u"_A______"_s;
    // With no A on the rack, only the H reaches the board, and U and S stay on the rack.
    QTest::newRow("missing letter tried on the next squares")
        << u"HUS"_s << u""_s << u" 10 HAUS H8 - H11"_s << u"113HM"_s << u"_US_____"_s;
    // A14 and A15 are squares 14 and 15, so the column has to be read as two digits.
    QTest::newRow("two-digit columns")
        << u"XY"_s << u""_s << u" 36 XY A14 - A15"_s << u"14XM 15YM"_s << u"________"_s;
    // A four-digit score fills the field with no leading space, and the line is still read.
    QTest::newRow("score field of five characters")
        << u"XY"_s << u""_s << u"1036 XY A14 - A15"_s << u"14XM 15YM"_s << u"________"_s;
}

// Every laid tile is movable and booked; rack tiles not needed stay where they were.
void TestLayWord::laysTheWord()
{
    QFETCH(QString, rack);
    QFETCH(QString, fixed);
    QFETCH(QString, line);
    QFETCH(QString, board);
    QFETCH(QString, rackAfter);
    Murmex m;
    fixture::startEmptyGame(m);
    if (!fixed.isEmpty())
        fixture::fix(m, fixed.chopped(1).toInt(), fixed.back());
    toRack(m, rack);
    select(m, line);
    FakePlatform fake;

    mnu_wunsch_Click(m, fake.platform());

    QCOMPARE(lettersOnBoard(m), board);
    QCOMPARE(rackLetters(m), rackAfter);
    // Every laid tile is booked in gelegt, one for each M on the board.
    QCOMPARE(m.gelegt.count(), board.count(u'M'));
    QVERIFY(!m.boardSaved);
    // Laid by the command, not by hand: no sound.
    QCOMPARE(fake.beeps(), 0);
}

void TestLayWord::blankTakesTheWordsLetter()
{
    Murmex m;
    fixture::startEmptyGame(m);
    toRack(m, u"H_US_"_s);
    // The lower-case a in the word says a blank stands for A. It is taken from the line, so the
    // dialog is never shown.
    select(m, u"  4 HaUS H8 - H11"_s);
    FakePlatform fake;
    mnu_wunsch_Click(m, fake.platform());
    QCOMPARE(fake.blankDialogShown(), 0);
    QCOMPARE(state::letter(m.a[114].state), u'a');
    QVERIFY(state::isBlank(m.a[114].state));
    QCOMPARE(m.a[114].picture, Picture::blankLetter(1));
    // The second blank was not needed and keeps no letter.
    QVERIFY(state::isUnletteredBlank(m.bb[4].state));
    QCOMPARE(m.gelegt.count(), 4);
}

// The move on the board is tidied away first, and the word is scored as laid: with 95 tiles
// left in the bag it is the first move.
void TestLayWord::movableTilesGoBackFirst()
{
    Murmex m;
    fixture::startEmptyGame(m);
    toRack(m, u"HAU"_s);
    // The S on square 50 is a movable tile from an earlier move. It has to go back to the rack so
    // that HAUS can be laid through H8.
    fixture::lay(m, 50, u'S');
    for (const QChar extra : u"EEE"_s)
        fixture::takeFromBag(m, extra);
    select(m, u" 10 HAUS H8 - H11"_s);
    mnu_wunsch_Click(m, FakePlatform().platform());
    QCOMPARE(lettersOnBoard(m), u"113HM 114AM 115UM 116SM"_s);
    // Scored as the first move, HAUS makes 10, and the four tiles are logged in protokoll[0].
    QCOMPARE(m.punkte.text(), u"10"_s);
    QCOMPARE(m.protokoll[0].count(), 4);
}

void TestLayWord::notScoredWhileASituationIsLaid()
{
    Murmex m;
    fixture::startEmptyGame(m);
    toRack(m, u"HAUS"_s);
    // While a game situation is laid, the word still goes on the board, but it is neither scored
    // nor logged.
    m.spielsituationShown = true;
    select(m, u" 10 HAUS H8 - H11"_s);
    mnu_wunsch_Click(m, FakePlatform().platform());
    QCOMPARE(lettersOnBoard(m), u"113HM 114AM 115UM 116SM"_s);
    QCOMPARE(m.punkte.text(), u"0"_s);
    QVERIFY(m.protokoll[0].isEmpty());
}

void TestLayWord::linesThatLayNothing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("selected");
    QTest::newRow("separator") << u"    ---------------"_s << 0;
    QTest::newRow("no line selected") << u" 10 HAUS H8 - H11"_s << -1;
    QTest::newRow("selection past the end") << u" 10 HAUS H8 - H11"_s << 1;
    // Every line here lacks a square name, names a square off the board, runs backwards or needs a
    // letter the rack cannot give. An invalid selection has the same effect.
    QTest::newRow("no square names") << u" 10 HAUS"_s << 0;
    QTest::newRow("row letter off the board") << u" 10 HAUS Z8 - Z11"_s << 0;
    QTest::newRow("column off the board") << u" 10 HAUS H16 - H19"_s << 0;
    QTest::newRow("end before start") << u" 10 HAUS H8 - H2"_s << 0;
    QTest::newRow("blank letter no tile has") << u" 10 HéUS H8 - H11"_s << 0;
}

// Such lines leave board, rack, gelegt and points as they were.
void TestLayWord::linesThatLayNothing()
{
    QFETCH(QString, line);
    QFETCH(int, selected);
    Murmex m;
    fixture::startEmptyGame(m);
    toRack(m, u"HAU"_s);
    fixture::lay(m, 50, u'S');
    m.punkte.setText(u"3"_s);
    m.ergebnis_sortiert.addItem(line);
    ergebnis_sortiert_MouseDown(m, selected, MouseButton::Left);
    mnu_wunsch_Click(m, FakePlatform().platform());
    // The earlier move on square 50 stays, and the rack keeps H, A and U in their slots.
    QCOMPARE(lettersOnBoard(m), u"50SM"_s);
    QCOMPARE(rackLetters(m), u"HAU_____"_s);
    QCOMPARE(m.gelegt.count(), 1);
    QCOMPARE(m.punkte.text(), u"3"_s);
}

QTEST_GUILESS_MAIN(TestLayWord)
#include "tst_layword.moc"
