// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordtiles.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that drawnTiles assigns concrete tile numbers to each letter placed, in laying order, or
// reports the first entry that needs a tile the set no longer has.
class TestRecordTiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lowestNumberedTilesInLayingOrder();
    void shortage_data();
    void shortage();
};

// Tile numbers follow the set's alphabetical order: E is 14..28, N 54..62, the blanks 101
// and 102. A letter a word crosses draws nothing; a move taken back puts its tiles back.
void TestRecordTiles::lowestNumberedTilesInLayingOrder()
{
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}));
    record.add(Situation{{{1, u'E'}, {2, u'x'}}});
    record.add(Turn{Placement{113, false, u"EE"_s, 4}, std::nullopt});
    record.add(Turn{Placement{114, true, u"EnN"_s, 2}, std::nullopt});
    record.add(Adjustment{1, Adjustment::Kind::Withdrawn, std::nullopt, -2});
    record.add(Turn{Exchange{u"AB"_s}, std::nullopt});
    // E at 1 takes 14 and blank x takes 101. EE takes E 15 and E 16. EnN only crosses the E at
    // 114, and its blank and N are put back when it is withdrawn. The exchange draws nothing, so
    // four tiles remain.
    const QList<DrawnTile> expected{
        {14, {1, u'E'}}, {101, {2, u'x'}}, {15, {113, u'E'}}, {16, {114, u'E'}}};
    const auto drawn = drawnTiles(record);
    QVERIFY(std::holds_alternative<QList<DrawnTile>>(drawn));
    QCOMPARE(std::get<QList<DrawnTile>>(drawn), expected);
}

void TestRecordTiles::shortage_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<qsizetype>("entry");
    QTest::addColumn<QChar>("letter");
    // Fifteen Es on squares 1 to 15 use every E, 14 to 28. The EE move at entry 1 then finds no
    // sixteenth.
    const Entry fifteenE = Situation{[] {
        QList<FixedTile> tiles;
        for (int square = 1; square <= 15; ++square)
            tiles.append({square, u'E'});
        return tiles;
    }()};
    const Entry twoE = Turn{Placement{113, false, u"EE"_s, 2}, std::nullopt};
    QTest::newRow("sixteenth E") << QList<Entry>{fifteenE, twoE} << qsizetype(1) << QChar(u'E');
    // Two Qs in one word run short within entry 0, so the shortage is found inside a single entry.
    QTest::newRow("second Q in one word")
        << QList<Entry>{Turn{Placement{113, false, u"QQ"_s, 20}, std::nullopt}} << qsizetype(0)
        << QChar(u'Q');
    // Two blanks are used up by the situation. The lowercase c at entry 2 needs a third, and the
    // reported letter is c as written.
    QTest::newRow("third blank") << QList<Entry>{Situation{{{1, u'a'}, {2, u'b'}}},
        Turn{Pass{}, std::nullopt}, Turn{Placement{113, false, u"Ac"_s, 1}, std::nullopt}}
                                 << qsizetype(2) << QChar(u'c');
}

void TestRecordTiles::shortage()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(qsizetype, entry);
    QFETCH(QChar, letter);
    GameRecord record;
    for (const Entry& each : entries)
        record.add(each);
    const auto drawn = drawnTiles(record);
    QVERIFY(std::holds_alternative<TileShortage>(drawn));
    QCOMPARE(std::get<TileShortage>(drawn), (TileShortage{entry, letter}));
}

QTEST_GUILESS_MAIN(TestRecordTiles)
#include "tst_recordtiles.moc"
