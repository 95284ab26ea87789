// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/endofgame.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestEndOfGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rackPoints_data();
    void rackPoints();
    void hasEnded_data();
    void hasEnded();
};

namespace {

// A placement of HAUS worth 12 with no rack recorded; each use is a turn of whichever player is at
// turn when it is added.
const Turn kHaus{Placement{113, false, u"HAUS"_s, 12}, std::nullopt};
const Turn kPass{Pass{}, std::nullopt};

GameRecord recordOf(int players, const QList<Entry>& entries)
{
    // Every player is named "P", since only the number of seats matters to these tests.
    GameRecord record(Players::named(QStringList(players, u"P"_s)));
    for (const Entry& entry : entries)
        record.add(entry);
    return record;
}

} // namespace

void TestEndOfGame::rackPoints_data()
{
    QTest::addColumn<GameRecord>("record");
    QTest::addColumn<QStringList>("racks");
    QTest::addColumn<QList<RackPoints>>("expected");
    // The second player laid the last move.
    QTest::newRow("went out, two players")
        << recordOf(2, {kHaus, kHaus}) << QStringList{u"QE"_s, QString()}
        << QList<RackPoints>{{0, u"QE"_s, -11}, {1, u"QE"_s, 11}};
    // Players 0, 1 and 2 each lay HAUS, so player 2 went out; the other racks count 1 + 18 + 0,
    // player 2 gains their sum 19 under their letters joined in seat order, and player 3's lone
    // blank still gets an entry of 0, listed before the winner.
    QTest::newRow("went out, four players, a blank counts nothing")
        << recordOf(4, {kHaus, kHaus, kHaus}) << QStringList{u"A?"_s, u"XY"_s, QString(), u"?"_s}
        << QList<RackPoints>{
               {0, u"A?"_s, -1}, {1, u"XY"_s, -18}, {3, u"?"_s, 0}, {2, u"A?XY?"_s, 19}};
    // No one went out, so each player loses their own rack and no one gains it: ÄÖ counts 14 and Ü
    // counts 6.
    QTest::newRow("six scoreless turns: everybody loses")
        << recordOf(2, {kHaus, kPass, kPass, kPass, kPass, kPass, kPass})
        << QStringList{u"ÄÖ"_s, u"Ü"_s} << QList<RackPoints>{{0, u"ÄÖ"_s, -14}, {1, u"Ü"_s, -6}};
    // The last turn was a pass, so the empty rack of player 1 is not going out: only player 0
    // loses the E, and nobody gains it.
    QTest::newRow("by command, an empty rack without a move loses nothing") << recordOf(
        2, {kHaus, kPass}) << QStringList{u"E"_s, QString()} << QList<RackPoints>{{0, u"E"_s, -1}};
}

void TestEndOfGame::rackPoints()
{
    QFETCH(GameRecord, record);
    QFETCH(QStringList, racks);
    QFETCH(QList<RackPoints>, expected);
    QCOMPARE(endofgame::rackPoints(record, racks), expected);
}

void TestEndOfGame::hasEnded_data()
{
    QTest::addColumn<GameRecord>("record");
    QTest::addColumn<bool>("bagEmpty");
    QTest::addColumn<bool>("rackEmpty");
    QTest::addColumn<bool>("ended");
    const QList<Entry> fivePasses{kHaus, kPass, kPass, kPass, kPass, kPass};
    // Five scoreless turns in a row are not yet enough; the sixth ends the game even with tiles
    // left in the bag and on the rack.
    QTest::newRow("five scoreless turns") << recordOf(2, fivePasses) << false << false << false;
    QTest::newRow("six scoreless turns")
        << recordOf(2, fivePasses + QList<Entry>{kPass}) << false << false << true;
    // A situation entry between the passes does not break the run of scoreless turns.
    QTest::newRow("six with a situation between")
        << recordOf(2, fivePasses + QList<Entry>{Situation{}, kPass}) << false << false << true;
    QTest::newRow("went out") << recordOf(2, {kHaus}) << true << true << true;
    QTest::newRow("rack empty, bag not") << recordOf(2, {kHaus}) << false << true << false;
    QTest::newRow("bag empty, rack not") << recordOf(2, {kHaus}) << true << false << false;
    // Going out needs an empty bag, an empty rack and a last turn that laid tiles; a pass with
    // both empty is no ending.
    QTest::newRow("a pass does not go out") << recordOf(2, {kHaus, kPass}) << true << true << false;
}

void TestEndOfGame::hasEnded()
{
    QFETCH(GameRecord, record);
    QFETCH(bool, bagEmpty);
    QFETCH(bool, rackEmpty);
    QFETCH(bool, ended);
    QCOMPARE(endofgame::hasEnded(record, bagEmpty, rackEmpty), ended);
}

QTEST_GUILESS_MAIN(TestEndOfGame)
#include "tst_endofgame.moc"
