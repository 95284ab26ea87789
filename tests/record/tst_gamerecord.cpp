// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gamerecord.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unnamedGameHasOnePlayer();
    void namesAreTidied();
    void entriesPassTheTurn_data();
    void entriesPassTheTurn();
    void totalsFollowTheEntries();
    void scorelessTurns_data();
    void scorelessTurns();
};

namespace {

const Turn kHaus{Placement{113, false, u"HAUS"_s, 12}, u"HAUSXYZ"_s};
// A placement scoring 0, which counts toward a scoreless run just like a pass or an exchange.
const Turn kZero{Placement{113, false, u"hAUS"_s, 0}, std::nullopt};
const Turn kPass{Pass{}, std::nullopt};
const Turn kExchange{Exchange{u"XY_"_s}, u"XY?ABCD"_s};
// A situation fixing A on square 1; it belongs to no player and does not move the turn.
const Situation kSituation{{{1, u'A'}}};

} // namespace

void TestGameRecord::unnamedGameHasOnePlayer()
{
    const GameRecord record;
    // A default record has one player, named by a seat number counted from 1, and that player is
    // at turn.
    QCOMPARE(record.players().names, QStringList{u"Spieler 1"_s});
    QCOMPARE(record.playerAtTurn(), 0);
}

void TestGameRecord::namesAreTidied()
{
    // Names are trimmed, inner runs of white space including a line break become one blank, and an
    // empty name gets its seat number; the second argument picks who begins.
    const Players players = Players::named({u" Anna  Maria "_s, QString(), u"Eva\nLang"_s}, 2);
    QCOMPARE(players.names, (QStringList{u"Anna Maria"_s, u"Spieler 2"_s, u"Eva Lang"_s}));
    QCOMPARE(players.first, 2);
    // Names past the fourth are dropped, and a first player outside the seats (3 with only one
    // player) falls back to 0.
    QCOMPARE(Players::named({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, 4).names.size(), 4);
    QCOMPARE(Players::named({u"A"_s}, 3).first, 0);
}

void TestGameRecord::entriesPassTheTurn_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("passesTheTurn");
    QTest::addColumn<std::optional<int>>("owner");
    // A turn belongs to the player at turn, seat 1 here, and moves the turn on to seat 2.
    QTest::newRow("placement") << Entry(kHaus) << true << std::optional(1);
    QTest::newRow("exchange") << Entry(kExchange) << true << std::optional(1);
    QTest::newRow("pass") << Entry(kPass) << true << std::optional(1);
    QTest::newRow("situation is nobody's") << Entry(kSituation) << false << std::optional<int>();
    // Entries that name a player belong to that player whatever the turn, and like a situation
    // they leave the turn where it was.
    QTest::newRow("rack points name their player")
        << Entry(RackPoints{0, u"Q"_s, -10}) << false << std::optional(0);
    QTest::newRow("adjustment names its player")
        << Entry(Adjustment{2, Adjustment::Kind::TimePenalty, {}, -10}) << false
        << std::optional(2);
}

// Three players, the second begins.
void TestGameRecord::entriesPassTheTurn()
{
    QFETCH(Entry, entry);
    QFETCH(bool, passesTheTurn);
    QFETCH(std::optional<int>, owner);
    GameRecord record(Players::named({u"A"_s, u"B"_s, u"C"_s}, 1));
    record.add(entry);
    QCOMPARE(record.playerOf(0), owner);
    // Two more passes wrap around the three seats: from 2 to 0 to 1 after a turn, or from 1 to 2
    // to 0 otherwise.
    QCOMPARE(record.playerAtTurn(), passesTheTurn ? 2 : 1);
    record.add(kPass);
    record.add(kPass);
    QCOMPARE(record.playerAtTurn(), passesTheTurn ? 1 : 0);
}

void TestGameRecord::totalsFollowTheEntries()
{
    GameRecord record(Players::named({u"A"_s, u"B"_s}));
    for (const Entry& entry : {Entry(kHaus), Entry(kSituation), Entry(kHaus), Entry(kExchange),
             Entry(Adjustment{1, Adjustment::Kind::Withdrawn, {}, -12}), Entry(kHaus),
             Entry(RackPoints{1, u"Q?"_s, -10}), Entry(RackPoints{0, u"Q?"_s, 10})})
        record.add(entry);
    // Each running total is the owner's total after that entry, and 0 for the situation: A 12, B
    // 12, A's exchange keeps 12, B's withdrawal drops B to 0, B's HAUS brings 12 again, then B
    // loses 10 to 2 and A gains 10 to 22.
    QCOMPARE(record.runningTotals(), (QList<int>{12, 0, 12, 12, 0, 12, 2, 22}));
    QCOMPARE(record.totalOf(0), 22);
    QCOMPARE(record.totalOf(1), 2);
}

void TestGameRecord::scorelessTurns_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<int>("scoreless");
    QTest::newRow("none") << QList<Entry>{} << 0;
    // Pass, exchange and a zero-point placement each count, while the HAUS before them scored, so
    // the run is 3.
    QTest::newRow("pass, exchange, zero points")
        << QList<Entry>{kHaus, kPass, kExchange, kZero} << 3;
    // Only the turns after the last scoring one count, so the two leading passes are forgotten.
    QTest::newRow("points end the run") << QList<Entry>{kPass, kPass, kHaus, kPass} << 1;
    QTest::newRow("situations do not count")
        << QList<Entry>{kHaus, kPass, kSituation, kSituation, kPass} << 2;
    // The withdrawal makes HAUS a scoreless turn and adds nothing itself, so the run reaches back
    // over it to the first pass: 3.
    QTest::newRow("a move taken back scored nothing")
        << QList<Entry>{kPass, kHaus, Adjustment{0, Adjustment::Kind::Withdrawn, {}, -12}, kPass}
        << 3;
}

void TestGameRecord::scorelessTurns()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(int, scoreless);
    GameRecord record(Players::named({u"A"_s, u"B"_s}));
    for (const Entry& entry : entries)
        record.add(entry);
    QCOMPARE(record.scorelessTurnsInARow(), scoreless);
}

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
