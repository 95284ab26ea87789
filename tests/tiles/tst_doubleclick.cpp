// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "tiles/doubleclick.h"
#include "tiles/dragging.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDoubleClick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boardTileGoesBackToTheRack_data();
    void boardTileGoesBackToTheRack();
    void rackTileGoesToTheRightmostFreeSlot();
    void bagTileGoesOntoTheRack_data();
    void bagTileGoesOntoTheRack();
};

void TestDoubleClick::boardTileGoesBackToTheRack_data()
{
    // letter: what square 113 holds, none for nothing; a lower-case letter is a blank.
    QTest::addColumn<QChar>("letter");
    // fixed lays the letter as a fixed tile; otherwise it lies movable. rackFull fills slots 1 to
    // 7, so no slot is free. moved says whether the tile should leave square 113.
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("rackFull");
    QTest::addColumn<bool>("moved");
    // The letter and value the tile shows on the rack.
    QTest::addColumn<QString>("onRack");
    QTest::newRow("movable tile") << QChar(u'A') << false << false << true << u"A01"_s;
    QTest::newRow("lettered blank") << QChar(u'e') << false << false << true << u"_00"_s;
    QTest::newRow("fixed tile") << QChar(u'A') << true << false << false << QString();
    QTest::newRow("empty square") << QChar() << false << false << false << QString();
    QTest::newRow("full rack") << QChar(u'A') << false << true << false << QString();
}

// Whatever the square holds, the move is rescored; only a movable tile moves, into the
// leftmost free slot, and a blank loses its letter there. A tile that stays stays booked.
void TestDoubleClick::boardTileGoesBackToTheRack()
{
    QFETCH(QChar, letter);
    QFETCH(bool, fixed);
    QFETCH(bool, rackFull);
    QFETCH(bool, moved);
    QFETCH(QString, onRack);
    Murmex m;
    fixture::startEmptyGame(m);
    // The fixed H, the laid S and the R in slot 0 surround square 113, so slot 1 is the leftmost
    // free slot the tile can reach.
    fixture::fix(m, 112, u'H');
    fixture::lay(m, 114, u'S');
    fixture::putOnRack(m, 0, u'R');
    for (int slot = 1; rackFull && slot < 8; ++slot)
        fixture::putOnRack(m, slot, u'E');
    const bool occupied = !letter.isNull();
    int tile = 0;
    // fix and lay return the tile's number, which the rack's state and picture are checked
    // against.
    if (occupied)
        tile = fixed ? fixture::fix(m, 113, letter) : fixture::lay(m, 113, letter);
    // Scoring first books a movable tile on 113, so the booking can show whether it stayed.
    rechnen(m);
    const QString before = m.a[113].state;

    a_DblClick(m, 113);

    QCOMPARE(m.a[113].showsPicture(), !moved && occupied);
    // A square left by its tile goes back to its empty form, which keeps its number and factors.
    QCOMPARE(m.a[113].state, moved ? u"113 ___ M 1 2 ___"_s : before);
    if (moved) {
        // A rack slot's state is the letter and value shown, then " M _ _ " and the tile's
        // three-digit number. A lettered blank arrives as "_00", so its letter is lost.
        QCOMPARE(m.bb[1].state, u"___ "_s + onRack + u" M _ _ " + state::threeDigits(tile));
        QCOMPARE(m.bb[1].picture, Picture::tile(tile));
    }
    const bool stillLaid = !moved && occupied && !fixed;
    QCOMPARE(m.gelegt.lines().filter(u"+113"_s).size(), stillLaid ? 1 : 0);
    // The double-click never writes a removal line into the booking.
    QVERIFY(m.gelegt.lines().filter(u"-"_s).isEmpty());
    // The points shown must equal those of a fresh scoring, so the double-click rescored whatever
    // the square held.
    const QString shown = m.punkte.text();
    rechnen(m);
    QCOMPARE(shown, m.punkte.text());
}

void TestDoubleClick::rackTileGoesToTheRightmostFreeSlot()
{
    Murmex m;
    fixture::startEmptyGame(m);
    // putOnRack returns the tile's number, so the moved picture can be checked.
    const int first = fixture::putOnRack(m, 0, u'A');
    fixture::putOnRack(m, 1, u'B');
    fixture::putOnRack(m, 2, u'C');
    const QString moving = m.bb[0].state;

    // Slots 1 and 2 are taken, so the tile from slot 0 goes to slot 7, the rightmost free one, and
    // slot 0 becomes empty.
    bb_DblClick(m, 0);
    QCOMPARE(m.bb[7].state, moving);
    QCOMPARE(m.bb[7].picture, Picture::tile(first));
    QCOMPARE(m.bb[0].state, state::kEmptyCell.toString());
    QVERIFY(!m.bb[0].showsPicture());

    // Slot 6 is now the rightmost free one.
    bb_DblClick(m, 7);
    QCOMPARE(m.bb[6].picture, Picture::tile(first));
    // Moves between rack slots book nothing.
    QVERIFY(m.gelegt.isEmpty());
}

void TestDoubleClick::bagTileGoesOntoTheRack_data()
{
    // inPlay counts the laid N and the rack tiles before the double-click. Six lets one more tile
    // come; seven refuses it.
    QTest::addColumn<int>("inPlay");
    QTest::addColumn<bool>("letteredBlank");
    QTest::addColumn<bool>("moved");
    QTest::newRow("six in play") << 6 << false << true;
    QTest::newRow("seven in play") << 7 << false << false;
    QTest::newRow("lettered blank keeps its letter") << 4 << true << true;
}

void TestDoubleClick::bagTileGoesOntoTheRack()
{
    QFETCH(int, inPlay);
    QFETCH(bool, letteredBlank);
    QFETCH(bool, moved);
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::lay(m, 113, u'N');
    fixture::putOnRack(m, 0, u'E');
    fixture::putOnRack(m, 3, u'E');
    // Slots 0 and 3 plus slots 4 to inPlay are filled; with inPlay 6 that is slots 4 to 6, so the
    // N and five rack tiles make six, and slot 1 stays the leftmost free slot.
    for (int slot = 4; slot < 4 + inPlay - 3; ++slot)
        fixture::putOnRack(m, slot, u'E');
    // Bag cell 101 is made into a blank lettered e; cell 67 keeps the tile the empty game put
    // there.
    const int cell = letteredBlank ? 101 : 67;
    if (letteredBlank)
        m.s[cell] = {u"___ e00 M _ _ 101"_s, Picture::blankLetter(5)};
    const Cell before = m.s[cell];
    // The bag gets the focus before the double-click, as it would from the mouse.
    s_GotFocus(m);

    s_DblClick(m, cell);

    QCOMPARE(m.s[cell].showsPicture(), !moved);
    if (moved) {
        // A bag tile keeps its state and picture on the rack, so a lettered blank keeps its
        // letter.
        QCOMPARE(m.bb[1].state, before.state);
        QCOMPARE(m.bb[1].picture, before.picture);
        QCOMPARE(m.s[cell].state, state::kEmptyCell.toString());
    } else {
        QVERIFY(!m.bb[1].showsPicture());
    }
    // A tile from the bag never writes a removal line.
    QVERIFY(m.gelegt.lines().filter(u"-"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestDoubleClick)
#include "tst_doubleclick.moc"
