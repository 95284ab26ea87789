// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/trainingturn.h"
#include "model/murmex.h"
#include "model/position.h"
#include "scoring/resultline.h"
#include "support/boardfixture.h"
#include "support/graphlexicon.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each test builds its own HausRack, so no board or rack state carries over from one test to the
// next.
class TestTrainingTurn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playersBestKeptMove_data();
    void playersBestKeptMove();
    void noMoveNoTurn();
    void text();
};

namespace {

// HAUSQXY on the empty board: HAUS makes 10 through the centre, HAU 8, AUS 6.
struct HausRack
{
    // Fills rack slots 0 to 6 in order on an empty board; Q, X and Y occur in none of the graph's
    // words, so only HAUS, HAU and AUS can be laid.
    HausRack()
    {
        fixture::startEmptyGame(m);
        int slot = 0;
        for (const QChar letter : u"HAUSQXY"_s)
            fixture::putOnRack(m, slot++, letter);
    }

    // Reads the position off m on each call, so any tiles fixed on m after construction are part
    // of the search.
    std::optional<TrainingTurn> resolved(const QStringList& kept)
    {
        return trainingTurn(positionOf(m), kept, graph.lexicon);
    }

    Murmex m;
    GraphLexicon graph{{u"HAUS"_s, u"HAU"_s, u"AUS"_s}};
};

} // namespace

// The kept line with the most points that is a move here counts, with the points the search
// gives it; every other kept line that is no move counts nothing and is named.
void TestTrainingTurn::playersBestKeptMove_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("notMoves");
    // The player's points over the top's: AUS 6 of HAUS 10 gives 60, HAU 8 gives 80.
    QTest::addColumn<int>("percent");
    const QString aus = u"  6 AUS H8 - H10"_s;
    // With no kept line a turn still exists; it has no player move and counts 0.
    QTest::newRow("nothing kept") << QStringList() << QString() << QStringList() << 0;
    QTest::newRow("a move") << QStringList{aus} << aus << QStringList() << 60;
    QTest::newRow("the best of several")
        << QStringList{aus, u"  8 HAU H8 - H10"_s} << u"  8 HAU H8 - H10"_s << QStringList() << 80;
    // The written 99 is replaced by the search's 6, so the percentage stays 60.
    QTest::newRow("the search's points, not the line's")
        << QStringList{u" 99 AUS H8 - H10"_s} << aus << QStringList() << 60;
    // Lines that are no move are named without their points, as "AUS A1 - A3".
    QTest::newRow("not through the centre")
        << QStringList{u"  6 AUS A1 - A3"_s, aus} << aus << QStringList{u"AUS A1 - A3"_s} << 60;
    QTest::newRow("an unknown word")
        << QStringList{u"  6 SAU H8 - H10"_s} << QString() << QStringList{u"SAU H8 - H10"_s} << 0;
    QTest::newRow("letters not on the rack")
        << QStringList{u" 12 HAUT H8 - H11"_s} << QString() << QStringList{u"HAUT H8 - H11"_s} << 0;
    // A separator is skipped, not reported as a line that is no move.
    QTest::newRow("separators are no lines")
        << QStringList{resultline::kSeparator.toString(), aus} << aus << QStringList() << 60;
    QTest::newRow("the top itself")
        << QStringList{u" 10 HAUS H8 - H11"_s} << u" 10 HAUS H8 - H11"_s << QStringList() << 100;
}

void TestTrainingTurn::playersBestKeptMove()
{
    QFETCH(QStringList, kept);
    QFETCH(QString, player);
    QFETCH(QStringList, notMoves);
    QFETCH(int, percent);
    HausRack rack;
    const std::optional<TrainingTurn> turn = rack.resolved(kept);
    QVERIFY(turn);
    QCOMPARE(turn->top.word, u"HAUS"_s);
    QCOMPARE(turn->top.points, 10);
    // A missing player move compares as an empty string.
    QCOMPARE(turn->player ? resultline::compose(*turn->player) : QString(), player);
    QCOMPARE(turn->notMoves, notMoves);
    QCOMPARE(turn->percent(), percent);
}

void TestTrainingTurn::noMoveNoTurn()
{
    HausRack rack;
    GraphLexicon other{{u"QUIZ"_s}};
    // The rack cannot form QUIZ, so the search finds no move and no turn is made.
    QVERIFY(!trainingTurn(positionOf(rack.m), {}, other.lexicon));
}

void TestTrainingTurn::text()
{
    HausRack rack;
    const std::optional<TrainingTurn> turn
        = rack.resolved({u"  6 AUS H8 - H10"_s, u"  6 AUS A1 - A3"_s});
    // compose pads the points with leading spaces, " 10 HAUS …", which the text leaves out.
    const QString top = resultline::compose(turn->top).trimmed();
    QCOMPARE(trainingTurnText(*turn),
        u"Top: "_s + top
            + u" · Dein Zug: 6 AUS H8 - H10 (60 %)\nKein gültiger Zug, zählt 0: AUS A1 - A3"_s);
    QCOMPARE(playerMoveNote(*rack.resolved({})), u"Dein Zug: keiner (0 %)"_s);
}

QTEST_GUILESS_MAIN(TestTrainingTurn)
#include "tst_trainingturn.moc"
