// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/gameanalysis.h"
#include "analysis/playersummary.h"
#include "scoring/resultline.h"
#include "support/analysedgame.h"
#include "support/graphlexicon.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGameAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachTurnAgainstItsBestMove_data();
    void eachTurnAgainstItsBestMove();
    void turnsWithoutARackAreNotAnalysed();
    void theBestMovesInTheSuggestionsOrder();
    void playersAddedUp_data();
    void playersAddedUp();

private:
    GraphLexicon m_words{fixture::kAnalysedGameWords};
    GameRecord m_record;
    std::vector<AnalysedTurn> m_turns;
};

void TestGameAnalysis::initTestCase()
{
    m_record = fixture::analysedGame();
    m_turns = analyseGame(m_record, m_words.lexicon);
    QCOMPARE(m_turns.size(), std::size_t(6));
}

// By hand: the premiums of row H (DL H4, DW H8, DL H12), G9 and I9 (DL), J10 and N10 (TL).
void TestGameAnalysis::eachTurnAgainstItsBestMove_data()
{
    QTest::addColumn<int>("turn");
    QTest::addColumn<QString>("best");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("missed");
    QTest::addColumn<bool>("sevenTilesPlayed");
    QTest::addColumn<bool>("sevenTilesPossible");
    QTest::addColumn<QStringList>("unknownWords");

    // Every HAUS through H8 makes 10, across or down; the six AUS make 6 and share rank 9.
    QTest::newRow("AUS beside eight HAUS")
        << 0 << u" 10 HAUS E8 - H8"_s << 9 << 4 << false << false << QStringList();
    // The blank as A on the double letter G9 with S on I9 (0 + 1 + 2), or as U below the A of
    // H8 (1 + 0 + 1): an exchange or a pass counts 0 points.
    QTest::newRow("exchange, a blank's moves there")
        << 2 << u"  3 aUS G9 - I9"_s << 3 << 3 << false << false << QStringList();
    // STRANDEN down from the S of H10: 1 + 1 + 3 + 1 + 1 + 1 + 3 + 1 + 50.
    QTest::newRow("pass, seven tiles missed")
        << 3 << u" 62 STRANDEN H10 - O10"_s << 2 << 62 << false << true << QStringList();
    QTest::newRow("seven tiles played")
        << 4 << u" 62 STRANDEN H10 - O10"_s << 1 << 0 << true << true << QStringList();
    // Nothing the words know can be laid, and HAUSE is none of them.
    QTest::newRow("an unknown word, no move there")
        << 5 << QString() << 1 << 0 << false << false << QStringList{u"HAUSE"_s};
}

void TestGameAnalysis::eachTurnAgainstItsBestMove()
{
    QFETCH(int, turn);
    QFETCH(QString, best);
    QFETCH(int, rank);
    QFETCH(int, missed);
    QFETCH(bool, sevenTilesPlayed);
    QFETCH(bool, sevenTilesPossible);
    QFETCH(QStringList, unknownWords);

    const std::optional<TurnAnalysis>& analysis = m_turns.at(std::size_t(turn)).analysis;
    QVERIFY(analysis);
    QCOMPARE(
        analysis->best.empty() ? QString() : resultline::compose(analysis->best.front()), best);
    QCOMPARE(analysis->rank, rank);
    QCOMPARE(analysis->missed, missed);
    QCOMPARE(analysis->sevenTilesPlayed, sevenTilesPlayed);
    QCOMPARE(analysis->sevenTilesPossible, sevenTilesPossible);
    QCOMPARE(analysis->sevenTilesMissed(), sevenTilesPossible && !sevenTilesPlayed);
    QCOMPARE(analysis->unknownWords, unknownWords);
}

// Bert's HAUS was laid from the bag; each turn keeps its entry.
void TestGameAnalysis::turnsWithoutARackAreNotAnalysed()
{
    for (std::size_t turn = 0; turn < m_turns.size(); ++turn) {
        QCOMPARE(m_turns[turn].entry, qsizetype(turn));
        QCOMPARE(m_turns[turn].analysis.has_value(), turn != 1);
    }
}

// Ten kept, ties by length and the squares' names: HAUS down before HAUS across, then AUS.
void TestGameAnalysis::theBestMovesInTheSuggestionsOrder()
{
    QStringList best;
    for (const Placement& move : m_turns.front().analysis->best)
        best.append(resultline::compose(move));
    QCOMPARE(best,
        (QStringList{u" 10 HAUS E8 - H8"_s, u" 10 HAUS F8 - I8"_s, u" 10 HAUS G8 - J8"_s,
            u" 10 HAUS H5 - H8"_s, u" 10 HAUS H6 - H9"_s, u" 10 HAUS H7 - H10"_s,
            u" 10 HAUS H8 - H11"_s, u" 10 HAUS H8 - K8"_s, u"  6 AUS F8 - H8"_s,
            u"  6 AUS G8 - I8"_s}));
}

// Anna: 6 + 0 + 62 of 10 + 3 + 62; Bert: 0 + 6 of 62 + 0, his HAUS from the bag not counted.
void TestGameAnalysis::playersAddedUp_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("sevenTilesPlayed");
    QTest::addColumn<int>("sevenTilesPossible");
    QTest::newRow("Anna") << 0 << 68 << 75 << 91 << 7 << 1 << 1;
    QTest::newRow("Bert, an unknown word above the best") << 1 << 6 << 62 << 10 << 62 << 0 << 1;
}

void TestGameAnalysis::playersAddedUp()
{
    QFETCH(int, player);
    QFETCH(int, played);
    QFETCH(int, best);
    QFETCH(int, percent);
    QFETCH(int, missed);
    QFETCH(int, sevenTilesPlayed);
    QFETCH(int, sevenTilesPossible);

    const std::vector<PlayerSummary> summaries = summarise(m_record, m_turns);
    QCOMPARE(summaries.size(), std::size_t(2));
    const PlayerSummary& summary = summaries.at(std::size_t(player));
    QCOMPARE(summary.played, played);
    QCOMPARE(summary.best, best);
    QCOMPARE(summary.percent(), std::optional(percent));
    QCOMPARE(summary.missed, missed);
    QCOMPARE(summary.sevenTilesPlayed, sevenTilesPlayed);
    QCOMPARE(summary.sevenTilesPossible, sevenTilesPossible);
}

QTEST_GUILESS_MAIN(TestGameAnalysis)
#include "tst_gameanalysis.moc"
