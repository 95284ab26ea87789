// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"
#include "lexicon/wordcheck.h"
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakecompoundjudge.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWordCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Writes one graph holding HAUS, SO and HA into the temporary directory. Every data-driven
    // test below builds its Lexicon from this path, so the file must exist before any of them
    // runs.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The file sits inside m_dir, which lives as long as the test object, so the path stays
        // valid for every test and is removed with the directory at the end.
        m_graphPath = m_dir.filePath(u"german.dawg"_s);
        QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"SO"_s, u"HA"_s}).write(m_graphPath));
    }

    // The words rechnen scored, main word first; the score stays whatever the words are.
    void namesTheUnknownWords_data()
    {
        // Each tile string places one letter per space-separated entry through the fixture. A
        // lower-case letter is laid as a blank, as the blank rows show. fixed tiles count as
        // already on the board, laid ones as this turn's.
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("laid");
        QTest::addColumn<QStringList>("ownWords");
        // The expected names in order. They are compared as a list, so both their order and their
        // repetition count.
        QTest::addColumn<QStringList>("unknown");

        QTest::newRow("all known")
            << u"113H 131O"_s << u"114A 115U 116S"_s << QStringList() << QStringList();
        // The main word HAUZ comes before the cross word ZX, following the order in which rechnen
        // scored them, not the alphabet.
        QTest::newRow("main and cross word unknown")
            << u"113H 131X"_s << u"114A 115U 116Z"_s << QStringList()
            << QStringList{u"HAUZ"_s, u"ZX"_s};
        QTest::newRow("cross word unknown")
            << u"113H 131X"_s << u"114A 115U 116S"_s << QStringList() << QStringList{u"SX"_s};
        // Blanks spelling U and S still match the lexicon's capital HAUS, so nothing is named.
        QTest::newRow("a blank as its letter")
            << u"113H 131O"_s << u"114A 115u 116s"_s << QStringList() << QStringList();
        // A word spelt with blanks is named in capitals, like any other word.
        QTest::newRow("unknown blank word in capitals")
            << u"113H 131O"_s << u"114A 115u 116z"_s << QStringList()
            << QStringList{u"HAUZ"_s, u"ZO"_s};
        // The own words are given in lower case, yet they still make HAUZ and ZX known.
        QTest::newRow("own words are known") << u"113H 131X"_s << u"114A 115U 116Z"_s
                                             << QStringList{u"hauz"_s, u"zx"_s} << QStringList();
        // A single tile: the word down first, then the word across, as rechnen finds them.
        QTest::newRow("single tile, both words")
            << u"113H 129X 99Q"_s << u"114A"_s << QStringList() << QStringList{u"QAX"_s};
        // The single laid tile makes two words, and both are missing from the graph, so both are
        // named.
        QTest::newRow("single tile, down and across unknown")
            << u"113Q 129X"_s << u"114A"_s << QStringList() << QStringList{u"AX"_s, u"QA"_s};
        // A word that the scored move yields twice appears once in the list, keeping the place
        // where it first occurs.
        QTest::newRow("same word twice named once")
            << u"113H 129N 130N"_s << u"114A 115A 116Z"_s << QStringList()
            << QStringList{u"HAAZ"_s, u"AN"_s};
        // Nothing is looked up for a move that does not count.
        QTest::newRow("move touches nothing")
            << u"113H"_s << u"20Z 21X"_s << QStringList() << QStringList();
        // The laid tiles do not form one connected word, so the move is not scored and no word is
        // looked up, although Z and X spell nothing known.
        QTest::newRow("gap in the main word")
            << u"113H"_s << u"114Z 116X"_s << QStringList() << QStringList();
    }
    // Builds the board, scores it with rechnen, then checks only the unknown list. It also checks
    // that the check leaves the score text as rechnen left it.
    void namesTheUnknownWords()
    {
        QFETCH(QString, fixed);
        QFETCH(QString, laid);
        QFETCH(QStringList, ownWords);
        QFETCH(QStringList, unknown);
        Murmex m;
        fixture::startEmptyGame(m);
        fixture::place(m, fixed, fixture::fix);
        fixture::place(m, laid, fixture::lay);
        rechnen(m);
        // The score text is saved before the lexicon is built. The last comparison can then show
        // that checkMoveWords does not alter m.punkte.
        const QString points = m.punkte.text();
        Lexicon lexicon(m_graphPath);
        lexicon.setOwnWords(ownWords);
        // With nullptr as judge, no compound is considered, so every word the lexicon lacks lands
        // in unknown.
        QCOMPARE(checkMoveWords(scoreMove(m), lexicon, nullptr).unknown, unknown);
        QCOMPARE(m.punkte.text(), points);
    }

    // The tiles as laid on the board, scored, and the line that tells the player what is wrong.
    void showsTheLine_data()
    {
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("laid");
        // When true, the board shows a game situation instead of a move being laid;
        // spielsituationShown is set before the line is built.
        QTest::addColumn<bool>("situation");
        QTest::addColumn<QString>("line");
        QTest::newRow("all known") << u"113H 131O"_s << u"114A 115U 116S"_s << false << QString();
        // No tile laid: no message at all, rather than a move error.
        QTest::newRow("nothing laid") << u"113H"_s << QString() << false << QString();
        QTest::newRow("two unknown")
            << u"113H 131X"_s << u"114A 115U 116Z"_s << false << u"Unbekannt: HAUZ, ZX"_s;
        // Each refused move gets a line beginning with the same prefix, followed by its reason.
        QTest::newRow("not in one line")
            << u"113H"_s << u"114A 130S"_s << false << u"Kein Zug: Nicht in einer Reihe"_s;
        QTest::newRow("a gap") << u"113H"_s << u"114A 116S"_s << false
                               << u"Kein Zug: Lücke zwischen den Steinen"_s;
        QTest::newRow("touching nothing")
            << u"113H"_s << u"20S 21O"_s << false << u"Kein Zug: Berührt keinen Stein"_s;
        QTest::newRow("first move beside the centre")
            << QString() << u"114S 115O"_s << false << u"Kein Zug: Mittelfeld ist frei"_s;
        // A lone tile on an empty board is refused because one tile makes no word.
        QTest::newRow("a single tile on the empty board")
            << QString() << u"113S"_s << false << u"Kein Zug: Einzelner Stein, kein Wort"_s;
        // The same tiles that give "touching nothing" above give no line at all once a game
        // situation is shown.
        QTest::newRow("a game situation is no move")
            << u"113H"_s << u"20S 21O"_s << true << QString();
    }
    // Calls no rechnen here. scoreMove alone supplies the MoveScore that both checkMoveWords and
    // moveCheckLine read, and moveCheckLine also reads the board for spielsituationShown.
    void showsTheLine()
    {
        QFETCH(QString, fixed);
        QFETCH(QString, laid);
        QFETCH(bool, situation);
        QFETCH(QString, line);
        Murmex m;
        fixture::startEmptyGame(m);
        fixture::place(m, fixed, fixture::fix);
        fixture::place(m, laid, fixture::lay);
        m.spielsituationShown = situation;
        const MoveScore move = scoreMove(m);
        const MoveWordCheck check = checkMoveWords(move, Lexicon(m_graphPath), nullptr);
        QCOMPARE(moveCheckLine(m, move, check), line);
    }

    // A word the lexicon lacks is a compound when the judge accepts it. The judge is asked about
    // nothing else; an unknown word colours the box before a compound does.
    void gradesTheWords_data()
    {
        // accepted lists the words that the fake judge calls compounds. unknown and compound are
        // the expected split of the words the lexicon lacks.
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("laid");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("unknown");
        QTest::addColumn<QStringList>("compound");
        QTest::addColumn<WordGrade>("grade");
        QTest::addColumn<QString>("line");

        QTest::newRow("all known")
            << u"113H 131O"_s << u"114A 115U 116S"_s << QStringList() << QStringList()
            << QStringList() << WordGrade::Known << QString();
        // The judge would accept HAUS and SO, but the lexicon knows them. They are neither
        // compounds nor asked about, because the asked list must equal the empty unknown plus
        // compound.
        QTest::newRow("the lexicon comes first")
            << u"113H 131O"_s << u"114A 115U 116S"_s << QStringList{u"HAUS"_s, u"SO"_s}
            << QStringList() << QStringList() << WordGrade::Known << QString();
        QTest::newRow("all compounds")
            << u"113H 131X"_s << u"114A 115U 116Z"_s << QStringList{u"HAUZ"_s, u"ZX"_s}
            << QStringList() << QStringList{u"HAUZ"_s, u"ZX"_s} << WordGrade::Compound
            << u"Zusammengesetzt: HAUZ, ZX"_s;
        QTest::newRow("a blank's compound in capitals")
            << u"113H 131O"_s << u"114A 115u 116z"_s << QStringList{u"HAUZ"_s, u"ZO"_s}
            << QStringList() << QStringList{u"HAUZ"_s, u"ZO"_s} << WordGrade::Compound
            << u"Zusammengesetzt: HAUZ, ZO"_s;
        // One unknown word makes the grade Unknown even beside a compound. The line lists the
        // unknown part first and joins the compound part with " · ".
        QTest::newRow("unknown beside a compound")
            << u"113H 131X"_s << u"114A 115U 116Z"_s << QStringList{u"HAUZ"_s}
            << QStringList{u"ZX"_s} << QStringList{u"HAUZ"_s} << WordGrade::Unknown
            << u"Unbekannt: ZX · Zusammengesetzt: HAUZ"_s;
        QTest::newRow("all unknown") << u"113H 131X"_s << u"114A 115U 116Z"_s << QStringList()
                                     << QStringList{u"HAUZ"_s, u"ZX"_s} << QStringList()
                                     << WordGrade::Unknown << u"Unbekannt: HAUZ, ZX"_s;
        // The words are asked about once each, since the final comparison counts repeats in the
        // asked list.
        QTest::newRow("same compound twice, asked once")
            << u"113H 129N 130N"_s << u"114A 115A 116Z"_s << QStringList{u"HAAZ"_s, u"AN"_s}
            << QStringList() << QStringList{u"HAAZ"_s, u"AN"_s} << WordGrade::Compound
            << u"Zusammengesetzt: HAAZ, AN"_s;
        // The judge would accept ZX, but the move touches nothing. No word is checked, the grade
        // stays Known, and the line carries the move's refusal.
        QTest::newRow("no move, nothing asked")
            << u"113H"_s << u"20Z 21X"_s << QStringList{u"ZX"_s} << QStringList() << QStringList()
            << WordGrade::Known << u"Kein Zug: Berührt keinen Stein"_s;
    }
    // Grades one move with a FakeCompoundJudge. It then checks the lists, the grade, the status
    // line, and which words the judge was asked about.
    void gradesTheWords()
    {
        QFETCH(QString, fixed);
        QFETCH(QString, laid);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, unknown);
        QFETCH(QStringList, compound);
        QFETCH(WordGrade, grade);
        QFETCH(QString, line);
        Murmex m;
        fixture::startEmptyGame(m);
        fixture::place(m, fixed, fixture::fix);
        fixture::place(m, laid, fixture::lay);
        const MoveScore move = scoreMove(m);
        FakeCompoundJudge judge(accepted);
        const MoveWordCheck check = checkMoveWords(move, Lexicon(m_graphPath), &judge);
        QCOMPARE(check.unknown, unknown);
        QCOMPARE(check.compound, compound);
        QCOMPARE(check.grade(), grade);
        QCOMPARE(moveCheckLine(m, move, check), line);
        QStringList asked = judge.asked;
        QStringList lacking = unknown + compound;
        // Both lists are sorted so that the order of asking does not matter. The comparison proves
        // the judge is asked about exactly the words the lexicon lacks, each once.
        asked.sort();
        lacking.sort();
        QCOMPARE(asked, lacking);
    }

    void graphUnreadableMarksNothing_data()
    {
        QTest::addColumn<QByteArray>("graph");
        // An empty value writes no file at all, so the lexicon meets a missing path. The other row
        // writes a few bytes that end long before any record.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << QByteArray("MXWGRPH3");
    }
    // Without the German words every word but the player's own would look unknown: none is
    // named, and nothing turns red. The player is told once, elsewhere, why.
    void graphUnreadableMarksNothing()
    {
        QFETCH(QByteArray, graph);
        const QString path = m_dir.filePath(u"unreadable.dawg"_s);
        // Only non-empty content creates the file, which keeps the missing case separate from an
        // existing empty file.
        if (!graph.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(graph);
        }
        Murmex m;
        fixture::startEmptyGame(m);
        fixture::place(m, u"113H 131O"_s, fixture::fix);
        fixture::place(m, u"114A 115U 116Z"_s, fixture::lay);
        rechnen(m);
        Lexicon lexicon(path);
        // SO is an own word and HAUZ would be accepted by the judge. Both are still left unnamed,
        // so an unreadable graph turns off the whole check, own words included.
        lexicon.setOwnWords({u"SO"_s});
        const MoveScore move = scoreMove(m);
        FakeCompoundJudge judge({u"HAUZ"_s});
        const MoveWordCheck check = checkMoveWords(move, lexicon, &judge);
        QCOMPARE(check.unknown, QStringList());
        QCOMPARE(check.compound, QStringList());
        // The judge is never consulted when the graph cannot be read.
        QVERIFY(judge.asked.isEmpty());
        QCOMPARE(moveCheckLine(m, move, check), QString());
    }

private:
    QTemporaryDir m_dir;
    QString m_graphPath;
};

// Runs the tests under a core application without a GUI, since nothing here draws.
QTEST_GUILESS_MAIN(TestWordCheck)
#include "tst_wordcheck.moc"
