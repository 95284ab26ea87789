// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordrows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks how recordrows turns a GameRecord into table rows, the totals line, board captions and
// per-player running totals for a chart.
class TestRecordRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowOfEachEntry_data();
    void rowOfEachEntry();
    void rowsNumberTheEntriesAndKeepTheTotals();
    void totalsMarkThePlayerAtTurn_data();
    void totalsMarkThePlayerAtTurn();
    void boardCaptionNamesTheEntry_data();
    void boardCaptionNamesTheEntry();
    void chartFollowsEachPlayersTotal();
};

namespace {

using Row = recordrows::Row;

// Placement fields are start square, down flag, word and points. The optional string is the rack
// shown in the row.
const Turn kHaus{Placement{113, false, u"HAUS"_s, 12}, u"HAUSXY?"_s};

// Anna and Bert; Anna has laid HAUS for 12 before the entry.
GameRecord afterHaus(const Entry& entry)
{
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}));
    record.add(kHaus);
    record.add(entry);
    return record;
}

} // namespace

void TestRecordRows::rowOfEachEntry_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<Row>("row");
    // Square 100 is row G, column 10. Across advances the column, so six letters reach G15.
    // Capital letters name rows and numbers name columns.
    QTest::newRow("placement across: word and squares as the result list names them")
        << Entry(Turn{Placement{100, false, u"TAUSCh"_s, 20}, u"TSCHBEN"_s})
        << Row{u"2"_s, u"Bert"_s, u"TSCHBEN"_s, u"TAUSCh G10 - G15"_s, u"20"_s, u"20"_s};
    // Square 114 is H9. Down advances the row, so two letters end at I9.
    QTest::newRow("placement down")
        << Entry(Turn{Placement{114, true, u"AB"_s, 4}, std::nullopt})
        << Row{u"2"_s, u"Bert"_s, QString(), u"AB H9 - I9"_s, u"4"_s, u"4"_s};
    // A blank written _ in the exchange appears as ? in the move text, the way the rack shows it.
    QTest::newRow("exchange shows a blank as the rack does")
        << Entry(Turn{Exchange{u"QX_"_s}, u"QX?ABCD"_s})
        << Row{u"2"_s, u"Bert"_s, u"QX?ABCD"_s, u"Tausch: QX?"_s, u"0"_s, u"0"_s};
    QTest::newRow("pass") << Entry(Turn{Pass{}, std::nullopt})
                          << Row{u"2"_s, u"Bert"_s, QString(), u"Passe"_s, u"0"_s, u"0"_s};
    // A situation belongs to no player. It carries no rack, points or total, and its move text
    // counts tiles, with "Stein" for one and "Steine" for more.
    QTest::newRow("situation is nobody's and has no total")
        << Entry(Situation{{{1, u'A'}, {2, u'b'}}})
        << Row{u"2"_s, QString(), QString(), u"Stellung: 2 Steine"_s, QString(), QString()};
    QTest::newRow("situation of one tile")
        << Entry(Situation{{{1, u'A'}}})
        << Row{u"2"_s, QString(), QString(), u"Stellung: 1 Stein"_s, QString(), QString()};
    // RackPoints fields are player, letters and points. Anna had 12, so 12 - 10 leaves a total of
    // 2, and negative points keep their minus sign.
    QTest::newRow("own tiles left lose their points")
        << Entry(RackPoints{0, u"Q?"_s, -10})
        << Row{u"2"_s, u"Anna"_s, QString(), u"Rest: Q?"_s, u"-10"_s, u"2"_s};
    // Positive rack points get an explicit +. Bert had nothing before, so the total is 16.
    QTest::newRow("the player who went out gains the others' tiles")
        << Entry(RackPoints{1, u"QY"_s, 16})
        << Row{u"2"_s, u"Bert"_s, QString(), u"Rest der anderen: QY"_s, u"+16"_s, u"16"_s};
    // The withdrawn move's rack is shown, and Anna's 12 minus 12 leaves 0.
    QTest::newRow("move taken back")
        << Entry(Adjustment{0, Adjustment::Kind::Withdrawn, u"HAUSXY?"_s, -12})
        << Row{u"2"_s, u"Anna"_s, u"HAUSXY?"_s, u"Zurückgenommen"_s, u"-12"_s, u"0"_s};
    QTest::newRow("challenge bonus")
        << Entry(Adjustment{0, Adjustment::Kind::ChallengeBonus, std::nullopt, 5})
        << Row{u"2"_s, u"Anna"_s, QString(), u"Einspruchsbonus"_s, u"+5"_s, u"17"_s};
    QTest::newRow("time penalty") << Entry(
        Adjustment{1, Adjustment::Kind::TimePenalty, std::nullopt,
            -10}) << Row{u"2"_s, u"Bert"_s, QString(), u"Zeitstrafe"_s, u"-10"_s, u"-10"_s};
}

// Every case shares the same first row, Anna's HAUS at H8 - H11 for 12, with a total of 12.
void TestRecordRows::rowOfEachEntry()
{
    QFETCH(Entry, entry);
    QFETCH(Row, row);
    const QList<Row> rows = recordrows::rows(afterHaus(entry));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(
        rows.at(0), (Row{u"1"_s, u"Anna"_s, u"HAUSXY?"_s, u"HAUS H8 - H11"_s, u"12"_s, u"12"_s}));
    QCOMPARE(rows.at(1).number, row.number);
    QCOMPARE(rows.at(1).player, row.player);
    QCOMPARE(rows.at(1).rack, row.rack);
    QCOMPARE(rows.at(1).move, row.move);
    QCOMPARE(rows.at(1).points, row.points);
    QCOMPARE(rows.at(1).total, row.total);
}

// The second player begins; each row's total is its player's own.
void TestRecordRows::rowsNumberTheEntriesAndKeepTheTotals()
{
    // With Bert beginning, row 1 is Bert, row 2 Anna and row 3 Bert. Row 3's total is Bert's own
    // 12 + 30 = 42, not a running sum over everyone.
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}, 1));
    record.add(kHaus);
    record.add(Turn{Placement{114, true, u"AB"_s, 4}, std::nullopt});
    record.add(Turn{Placement{99, false, u"ZAHL"_s, 30}, std::nullopt});
    const QList<Row> rows = recordrows::rows(record);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).player, u"Bert"_s);
    QCOMPARE(rows.at(1).player, u"Anna"_s);
    QCOMPARE(rows.at(2).number, u"3"_s);
    QCOMPARE(rows.at(2).player, u"Bert"_s);
    QCOMPARE(rows.at(2).total, u"42"_s);
    QCOMPARE(rows.at(1).total, u"4"_s);
}

void TestRecordRows::totalsMarkThePlayerAtTurn_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("line");
    // Totals are "name total", joined by " · ", with "(am Zug)" after the player at turn. In an
    // empty game, player 0 is at turn.
    QTest::newRow("empty game: the first player is at turn")
        << QList<Entry>{} << u"Anna 0 (am Zug) · Bert 0 · Cleo 0"_s;
    QTest::newRow("a turn passes the turn on")
        << QList<Entry>{kHaus} << u"Anna 12 · Bert 0 (am Zug) · Cleo 0"_s;
    QTest::newRow("a situation does not")
        << QList<Entry>{kHaus, Situation{{{1, u'A'}}}} << u"Anna 12 · Bert 0 (am Zug) · Cleo 0"_s;
    // Anna's HAUS passes the turn to Bert. Her withdrawal brings her to 0 without moving the turn,
    // and Bert's pass moves it on to Cleo.
    QTest::newRow("adjustments count for their player") << QList<Entry>{kHaus,
        Adjustment{0, Adjustment::Kind::Withdrawn, {}, -12}, Turn{Pass{}, std::nullopt}}
                                                        << u"Anna 0 · Bert 0 · Cleo 0 (am Zug)"_s;
    // Anna went out and gains 10 + 1, for 12 + 11 = 23. Once rack points have been booked, no one
    // is marked at turn.
    QTest::newRow("nobody is at turn once the rack points closed the game") << QList<Entry>{kHaus,
        RackPoints{1, u"Q"_s, -10}, RackPoints{2, u"E"_s, -1},
        RackPoints{0, u"QE"_s, 11}} << u"Anna 23 · Bert -10 · Cleo -1"_s;
}

void TestRecordRows::totalsMarkThePlayerAtTurn()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, line);
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s, u"Cleo"_s}));
    for (const Entry& entry : entries)
        record.add(entry);
    QCOMPARE(recordrows::totalsLine(record), line);
    const QList<recordrows::PlayerTotal> totals = recordrows::totals(record);
    // The structured totals hold one entry per player, each agreeing with GameRecord::totalOf.
    QCOMPARE(totals.size(), 3);
    for (int player = 0; player < 3; ++player)
        QCOMPARE(totals.at(player).total, record.totalOf(player));
}

void TestRecordRows::boardCaptionNamesTheEntry_data()
{
    QTest::addColumn<std::optional<qsizetype>>("entry");
    QTest::addColumn<QString>("caption");
    // No index means the current state. An index counts from 0 but is shown from 1, and an index
    // past the last entry also gives the current state.
    QTest::newRow("current state") << std::optional<qsizetype>() << u"Aktueller Stand"_s;
    QTest::newRow("a turn") << std::optional<qsizetype>(0)
                            << u"Nach Eintrag 1: Anna, HAUS H8 - H11"_s;
    QTest::newRow("a situation names nobody")
        << std::optional<qsizetype>(1) << u"Nach Eintrag 2: Stellung: 1 Stein"_s;
    QTest::newRow("beyond the record: the current state")
        << std::optional<qsizetype>(2) << u"Aktueller Stand"_s;
}

void TestRecordRows::boardCaptionNamesTheEntry()
{
    QFETCH(std::optional<qsizetype>, entry);
    QFETCH(QString, caption);
    // The record has two entries, HAUS and a one-tile situation, so index 2 is already beyond it.
    QCOMPARE(recordrows::boardCaption(afterHaus(Situation{{{1, u'A'}}}), entry), caption);
}

void TestRecordRows::chartFollowsEachPlayersTotal()
{
    // A player with no entries still gets a starting point at (0, 0).
    QCOMPARE(recordrows::runningTotalsByPlayer(GameRecord(Players::named({u"Anna"_s}))),
        (QList<QList<QPoint>>{{{0, 0}}}));
    GameRecord record = afterHaus(Situation{{{1, u'A'}}});
    record.add(Turn{Placement{114, true, u"AB"_s, 4}, std::nullopt});
    record.add(Adjustment{0, Adjustment::Kind::TimePenalty, {}, -2});
    // x is the number of entries so far and y the player's total after them. Anna gets points
    // after entry 1 (12) and entry 4 (12 - 2 = 10). Bert gets one after entry 3 (4). The situation
    // adds a point for nobody.
    QCOMPARE(recordrows::runningTotalsByPlayer(record),
        (QList<QList<QPoint>>{{{0, 0}, {1, 12}, {4, 10}}, {{0, 0}, {3, 4}}}));
}

QTEST_GUILESS_MAIN(TestRecordRows)
#include "tst_recordrows.moc"
