// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysisrows.h"
#include "support/analysedgame.h"
#include "support/graphlexicon.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Tests the rows of analysisrows over one analysed fixture game: a table row per entry, the
// best-move lines of an entry, the players' sums and the printout.
class TestAnalysisRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void analysedWithTheWordsOnly();
    void aRowPerEntry_data();
    void aRowPerEntry();
    void entriesThatAreNoTurnStayEmpty();
    void summaryPerPlayer();
    void bestMovesOfAChosenEntry_data();
    void bestMovesOfAChosenEntry();
    void printedBelowTheRecord();

private:
    // The graph built from the fixture's words; its directory also gives the path of a file that
    // is not there.
    GraphLexicon m_words{fixture::kAnalysedGameWords};
    GameRecord m_record;
    std::vector<AnalysedTurn> m_turns;
};

// Analysed once for all tests; each test only reads m_record and m_turns or works on a copy.
void TestAnalysisRows::initTestCase()
{
    m_record = fixture::analysedGame();
    m_turns = analyseGame(m_record, m_words.lexicon);
}

// Without the graph every move would look unknown: nothing is analysed, the player told why.
void TestAnalysisRows::analysedWithTheWordsOnly()
{
    // With readable words, analyse gives the same turns as analyseGame and the same sums as
    // summaryLines.
    const analysisrows::Outcome found = analysisrows::analyse(m_record, m_words.lexicon);
    QCOMPARE(found.turns.size(), m_turns.size());
    QCOMPARE(found.summary, analysisrows::summaryLines(m_record, m_turns));

    // A graph file that does not exist gives a lexicon that cannot be read: no turns, and one
    // summary line naming the path in native separators.
    const QString missing = m_words.directory.filePath(u"fehlt.dawg"_s);
    const analysisrows::Outcome none = analysisrows::analyse(m_record, Lexicon(missing));
    QVERIFY(none.turns.empty());
    QCOMPARE(none.summary,
        QStringList{u"Keine Analyse: die Wortliste "_s + QDir::toNativeSeparators(missing)
            + u" konnte nicht gelesen werden."_s});
}

void TestAnalysisRows::aRowPerEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("rank");
    QTest::addColumn<QString>("missed");
    QTest::addColumn<QString>("notes");

    // Entry 0 laid AUS for 6 where eight HAUS make 10: rank 9, 10 - 6 = 4 missed. Entry 1 was laid
    // from the bag and is only marked as not analysed.
    QTest::newRow("AUS beside HAUS") << 0 << u" 10 HAUS E8 - H8"_s << u"9"_s << u"4"_s << QString();
    QTest::newRow("laid from the bag")
        << 1 << u"nicht analysiert"_s << QString() << QString() << QString();
    // Entry 3 passed where STRANDEN made 62: rank 2 behind it, all 62 missed, and the note that
    // seven tiles were possible. Entry 4 played it: rank 1, nothing missed.
    QTest::newRow("pass, seven tiles missed")
        << 3 << u" 62 STRANDEN H10 - O10"_s << u"2"_s << u"62"_s << u"Siebener möglich"_s;
    QTest::newRow("seven tiles played")
        << 4 << u" 62 STRANDEN H10 - O10"_s << u"1"_s << u"0"_s << QString();
    // Entry 5 had no move at all; its word HAUSE is unknown, which the notes column names.
    QTest::newRow("an unknown word, no move there")
        << 5 << u"kein Zug"_s << u"1"_s << u"0"_s << u"Unbekannt: HAUSE"_s;
}

void TestAnalysisRows::aRowPerEntry()
{
    QFETCH(int, entry);
    QFETCH(QString, best);
    QFETCH(QString, rank);
    QFETCH(QString, missed);
    QFETCH(QString, notes);

    // There is one row per entry, so an entry's number indexes its row.
    const QList<analysisrows::Row> rows = analysisrows::rows(m_record, m_turns);
    QCOMPARE(rows.size(), m_record.entries().size());
    QCOMPARE(rows.at(entry), (analysisrows::Row{best, rank, missed, notes}));
}

// A situation or an adjustment has no rack to measure.
void TestAnalysisRows::entriesThatAreNoTurnStayEmpty()
{
    GameRecord record = m_record;
    // An adjustment appended as a seventh entry gets an empty row, and bestMoves for that index
    // gives no lines.
    record.add(Adjustment{1, Adjustment::Kind::TimePenalty, std::nullopt, -10});
    const QList<analysisrows::Row> rows = analysisrows::rows(record, m_turns);
    QCOMPARE(rows.size(), qsizetype(7));
    QCOMPARE(rows.back(), analysisrows::Row{});
    QCOMPARE(analysisrows::bestMoves(m_turns, 6), QStringList());
}

// The sums of tst_gameanalysis; a player without analysed turns has no per cent.
void TestAnalysisRows::summaryPerPlayer()
{
    // Anna 68 of 75 is 90.7 and shows as 91; Bert 6 of 62 is 9.7 and shows as 10.
    QCOMPARE(analysisrows::summaryLines(m_record, m_turns),
        (QStringList{u"Anna: 68 von 75 möglichen Punkten (91 %), 7 verschenkt, Siebener: 1 von 1"_s,
            u"Bert: 6 von 62 möglichen Punkten (10 %), 62 verschenkt, Siebener: 0 von 1"_s}));
    GameRecord record(Players::named({u"Anna"_s}));
    // A single pass without analysis has 0 possible points, so no per cent is printed.
    record.add(Turn{Pass{}, std::nullopt});
    QCOMPARE(analysisrows::summaryLines(record, {{0, std::nullopt}}),
        QStringList{u"Anna: 0 von 0 möglichen Punkten, 0 verschenkt, Siebener: 0 von 0"_s});
}

void TestAnalysisRows::bestMovesOfAChosenEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("lines");

    // The ten kept moves of entry 0: eight HAUS of 10 points, then two AUS of 6.
    QTest::newRow("ten kept") << 0
                              << QStringList{u" 10 HAUS E8 - H8"_s, u" 10 HAUS F8 - I8"_s,
                                     u" 10 HAUS G8 - J8"_s, u" 10 HAUS H5 - H8"_s,
                                     u" 10 HAUS H6 - H9"_s, u" 10 HAUS H7 - H10"_s,
                                     u" 10 HAUS H8 - H11"_s, u" 10 HAUS H8 - K8"_s,
                                     u"  6 AUS F8 - H8"_s, u"  6 AUS G8 - I8"_s};
    // An entry whose rack is unknown gives one line that says so.
    QTest::newRow("rack unknown") << 1
                                  << QStringList{
                                         u"Nicht analysiert: das Bänkchen ist unbekannt."_s};
    QTest::newRow("no move") << 5 << QStringList{u"Kein Zug möglich."_s};
}

void TestAnalysisRows::bestMovesOfAChosenEntry()
{
    QFETCH(int, entry);
    QFETCH(QStringList, lines);

    QCOMPARE(analysisrows::bestMoves(m_turns, entry), lines);
}

// The sums, then a line per turn: an adjustment has none.
void TestAnalysisRows::printedBelowTheRecord()
{
    GameRecord record = m_record;
    record.add(Adjustment{1, Adjustment::Kind::TimePenalty, std::nullopt, -10});
    // The outcome pairs the fixture's turns with the sums of the record that has the adjustment.
    const analysisrows::Outcome outcome{m_turns, analysisrows::summaryLines(record, m_turns)};
    QStringList printed;
    for (const Printer::Line& line :
        recordprintout::document(record, analysisrows::printout(record, outcome)))
        printed.append(line.text);
    // The analysis follows the record's own lines, so its title is never the first line.
    const qsizetype title = printed.indexOf(u"Analyse"_s);
    QVERIFY(title > 0);
    // The two sums come right after the title, and the table's column header at title + 4.
    QCOMPARE(printed.mid(title + 1, 2), outcome.summary);
    QCOMPARE(printed.at(title + 4), u"Nr.  Bester Zug              Rang  verschenkt  Hinweis"_s);
    // The last line is entry 5, numbered from 1 as 6.
    QCOMPARE(printed.last(), u"  6  kein Zug                   1           0  Unbekannt: HAUSE"_s);
    // Eleven lines from the title to the end: five up to the column header, then one per turn; the
    // adjustment prints none.
    QCOMPARE(printed.size() - title, 5 + 6);
}

QTEST_GUILESS_MAIN(TestAnalysisRows)
#include "tst_analysisrows.moc"
