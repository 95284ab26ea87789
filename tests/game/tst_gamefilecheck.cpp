// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamereader.h"
#include "model/murmex.h"
#include "platform/ansitext.h"
#include "support/boardfixture.h"
#include "support/cellsnapshot.h"
#include "support/gamefilelines.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace gamefilelines;

// A game file is checked whole before it replaces the game: every tile once, with its own
// letter and value, in its own bag cell, and the squares in order.
class TestGameFileCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void whatPlayLeavesStillLoads_data();
    void whatPlayLeavesStillLoads();
};

namespace {

QList<QByteArray> fixtureLines()
{
    QFile file(QFINDTESTDATA("../data/spiel.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the fixture game file is missing");
    return linesOf(file.readAll());
}

// The fixture with the lines at the given indices replaced.
QByteArray fixtureWith(const QList<std::pair<int, QByteArray>>& replacements)
{
    QList<QByteArray> lines = fixtureLines();
    for (const auto& [index, line] : replacements)
        lines[index] = line + '\r';
    return joined(lines);
}

// The fixture holds the blank 102 in rack slot 3 and leaves slot 7, the last, empty.
QByteArray cutInsideTheEighthRackSlot()
{
    QList<QByteArray> lines = fixtureLines();
    std::swap(lines[rackSlot(3)], lines[rackSlot(7)]);
    return joined(lines.mid(0, rackSlot(7))) + "___";
}

} // namespace

void TestGameFileCheck::damagedFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a tile twice") << fixtureWith({{rackSlot(7), "___ A01 M _ _ 002"}})
                                  << u"Der Stein 2 kommt zweimal vor."_s;
    QTest::newRow("101 tiles") << fixtureWith({{bagCell(2), "___ ___ M _ _ ___"}})
                               << u"Der Stein 2 fehlt."_s;
    QTest::newRow("another letter") << fixtureWith({{bagCell(2), "___ B01 M _ _ 002"}})
                                    << u"Der Stein 2 trägt „B01“ statt „A01“."_s;
    QTest::newRow("another value") << fixtureWith({{bagCell(2), "___ A03 M _ _ 002"}})
                                   << u"Der Stein 2 trägt „A03“ statt „A01“."_s;
    QTest::newRow("a letter as a blank") << fixtureWith({{bagCell(2), "___ a00 M _ _ 002"}})
                                         << u"Der Stein 2 trägt „a00“ statt „A01“."_s;
    QTest::newRow("a blank with a value") << fixtureWith({{rackSlot(3), "___ _01 M _ _ 102"}})
                                          << u"Der Stein 102 trägt „_01“ statt „_00“."_s;
    QTest::newRow("a bag cell holding another tile")
        << fixtureWith({{bagCell(2), "___ A01 M _ _ 003"}})
        << u"Im Säckchen liegt der Stein 3 auf dem Platz des Steins 2."_s;
    QTest::newRow("a square line naming another square") << fixtureWith(
        {{square(2), "003 ___ M 1 1 ___"}}) << u"Die Zeile des Feldes 2 nennt ein anderes Feld."_s;
    QTest::newRow("UTF-8") << ansi::decode(joined(fixtureLines())).toUtf8()
                           << u"Sie ist in UTF-8 geschrieben statt im Windows-Zeichensatz."_s;
    QTest::newRow("a NUL byte") << fixtureWith(
        {{resultCount(2) + 1, QByteArray("\"123 XYLO") + '\0' + "PHON C1 - C8\""}})
                                << u"Sie enthält Nullzeichen."_s;
    // Written back without quotes, the comma would split it.
    QTest::newRow("a placed tile with a comma")
        << fixtureWith({{kPlacedCount + 1, "\"+099 T01,M 2 1 081\""}})
        << u"Ein gelegter Stein steht als „+099 T01,M 2 1 081“ darin."_s;
    // Once taken for the older layout's score, losing the blank in that slot.
    QTest::newRow("cut inside the eighth rack slot")
        << cutInsideTheEighthRackSlot() << u"Nach dem Bänkchen steht „___“."_s;
}

void TestGameFileCheck::damagedFileIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    Murmex m;
    fixture::startEmptyGame(m);
    QVERIFY(!readGameBytes(m, joined(fixtureLines())));
    const QStringList before = gameSnapshot(m);
    QCOMPARE(readGameBytes(m, file), u"Die Datei ist beschädigt. "_s + reason);
    QCOMPARE(gameSnapshot(m), before);
}

void TestGameFileCheck::whatPlayLeavesStillLoads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("a blank in the bag keeps its letter")
        << fixtureWith({{rackSlot(3), "___ ___ M _ _ ___"}, {bagCell(102), "___ e00 M _ _ 102"}});
    QTest::newRow("a blank on the board without letter")
        << fixtureWith({{square(129), "129 _00 M 2 1 101"}});
}

void TestGameFileCheck::whatPlayLeavesStillLoads()
{
    QFETCH(QByteArray, file);
    Murmex m;
    fixture::startEmptyGame(m);
    QCOMPARE(readGameBytes(m, file), std::nullopt);
}

QTEST_GUILESS_MAIN(TestGameFileCheck)
#include "tst_gamefilecheck.moc"
