// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/analysecommand.h"
#include "lexicon/wordgraph.h"
#include "support/analysedgame.h"
#include "support/terminalanswer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Exercises the analyse command end to end: the expected turn and player lines on the output for a
// readable game, and one German error line with a failing status when the record, the word graph
// or the record's contents cannot be read.
class TestAnalyseCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void printsEveryTurnAndPlayer_data();
    void printsEveryTurnAndPlayer();
    void unreadableIsTold_data();
    void unreadableIsTold();

private:
    // Runs analyseGameFile with no standard input and m_user as the user location, and returns
    // what the terminal received: the output bytes, the error bytes and the exit status.
    TerminalAnswer analyse(const QString& path, const QString& programDirectory) const
    {
        return answerOnTerminal({}, [&](Terminal terminal) {
            return analyseGameFile(path, programDirectory, m_user.path(), terminal);
        });
    }

    // m_program holds the word graph built once in initTestCase, m_games the copied game and the
    // damaged record; each lives until the test object is destroyed.
    QTemporaryDir m_program;
    QTemporaryDir m_user;
    QTemporaryDir m_games;
};

namespace {

// The expected output for partie.gcg: tab-separated lines, one beginning "Zug" with the turn's
// number and player for each of the six turns, then one beginning "Spieler" for each player.
const QByteArray kLines = "Zug\t1\tAnna\t  6 AUS H8 - H10\t 10 HAUS E8 - H8\t9\t4\n"
                          "Zug\t2\tBert\t  5 HAUS H7 - H10\t-\t-\t-\n"
                          "Zug\t3\tAnna\tTausch: QXY\t  3 aUS G9 - I9\t3\t3\n"
                          "Zug\t4\tBert\tPasse\t 62 STRANDEN H10 - O10\t2\t62\n"
                          "Zug\t5\tAnna\t 62 STRANDEN H10 - O10\t 62 STRANDEN H10 - O10\t1\t0\n"
                          "Zug\t6\tBert\t  6 HAUSE H7 - H11\t-\t1\t0\n"
                          "Spieler\tAnna\t68\t75\t91\t7\t1/1\n"
                          "Spieler\tBert\t6\t62\t10\t62\t0/1\n";

// With HAUSE of "Mein Wörterbuch": the blank makes HAUSe for 5, the E HAUSE for 6.
const QByteArray kWithOwnWord
    = "Zug\t1\tAnna\t  6 AUS H8 - H10\t 10 HAUS E8 - H8\t9\t4\n"
      "Zug\t2\tBert\t  5 HAUS H7 - H10\t-\t-\t-\n"
      "Zug\t3\tAnna\tTausch: QXY\t  5 HAUSe H7 - H11\t4\t5\n"
      "Zug\t4\tBert\tPasse\t 62 STRANDEN H10 - O10\t3\t62\n"
      "Zug\t5\tAnna\t 62 STRANDEN H10 - O10\t 62 STRANDEN H10 - O10\t1\t0\n"
      "Zug\t6\tBert\t  6 HAUSE H7 - H11\t  6 HAUSE H7 - H11\t1\t0\n"
      "Spieler\tAnna\t68\t77\t88\t9\t1/1\n"
      "Spieler\tBert\t6\t68\t9\t62\t0/1\n";

// Error messages print paths with the platform's separators, so expected texts built from
// QTemporaryDir paths must be converted the same way to compare.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Writes a word graph of the fixture's words as german.dawg, copies the fixture game as
// partie.gcg, and writes kaputt.gcg, whose second line names the position "8P" that the
// damaged-record row expects to be refused.
void TestAnalyseCommand::initTestCase()
{
    QVERIFY(m_program.isValid() && m_user.isValid() && m_games.isValid());
    QVERIFY(WordGraph::fromWords(fixture::kAnalysedGameWords)
                .write(m_program.filePath(u"german.dawg"_s)));
    QVERIFY(QFile::copy(fixture::analysedGamePath(), m_games.filePath(u"partie.gcg"_s)));
    QFile damaged(m_games.filePath(u"kaputt.gcg"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("#player1 A Anna\n>A: 8P AB +5 5\n");
}

void TestAnalyseCommand::printsEveryTurnAndPlayer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("ownWords");
    QTest::addColumn<QByteArray>("output");
    // The word graph alone, with no "Mein Wörterbuch" list in the program directory.
    QTest::newRow("a record alone") << u"partie.gcg"_s << QByteArray() << kLines;
    // The game file itself is not read: the record beside it holds the turns.
    QTest::newRow("a game file, its record beside it") << u"partie.txt"_s << QByteArray() << kLines;
    // The own-word list ends its line with CR LF; HAUSE still counts, so the analysis differs from
    // kLines on turns 3, 4 and 6 and in the player totals.
    QTest::newRow("the player's own words count")
        << u"partie.gcg"_s << "HAUSE\r\n"_ba << kWithOwnWord;
}

void TestAnalyseCommand::printsEveryTurnAndPlayer()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, ownWords);
    QFETCH(QByteArray, output);
    // A fresh program directory per row, holding only a copy of the word graph, so the own-word
    // list written for one row cannot reach the rows after it.
    QTemporaryDir program;
    QVERIFY(QFile::copy(m_program.filePath(u"german.dawg"_s), program.filePath(u"german.dawg"_s)));
    if (!ownWords.isEmpty()) {
        // The own-word list is looked for under "Spiele/mein_wörterbuch.txt" in the program
        // directory, so the folder is made first.
        QVERIFY(QDir(program.path()).mkpath(u"Spiele"_s));
        QFile list(program.filePath(u"Spiele/mein_wörterbuch.txt"_s));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(ownWords);
    }
    const TerminalAnswer answer = analyse(m_games.filePath(file), program.path());
    QCOMPARE(answer.output, output);
    // A successful analysis must write nothing at all on the error stream.
    QCOMPARE(answer.errors, QByteArray());
    QCOMPARE(answer.status, EXIT_SUCCESS);
}

// Nothing on the output, the reason on errors, a failure.
void TestAnalyseCommand::unreadableIsTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("withGraph");
    QTest::addColumn<QString>("errors");
    // Builds the expected line: the "murmex: " prefix, the path in German quotes with native
    // separators, the reason, and a closing newline.
    const auto unreadable = [](const QString& path, const QString& reason) -> QString {
        return u"murmex: Der Spielverlauf \u201E"_s + native(path)
            + u"\u201C kann nicht gelesen werden: "_s + reason + u'\n';
    };
    const QString unopenable = u"Die Datei kann nicht geöffnet werden."_s;
    const QString missing = m_games.filePath(u"fehlt.gcg"_s);
    QTest::newRow("no such record") << missing << true << unreadable(missing, unopenable);
    // Given fehlt.txt, the message names fehlt.gcg, because the command goes to the record beside
    // the game file and reports that path.
    QTest::newRow("a game file without its record")
        << m_games.filePath(u"fehlt.txt"_s) << true << unreadable(missing, unopenable);
    const QString damaged = m_games.filePath(u"kaputt.gcg"_s);
    QTest::newRow("a damaged record")
        << damaged << true << unreadable(damaged, u"Zeile 2: unbekannte Lage \u201E8P\u201C."_s);
    // The %1 stays open here: the empty directory that replaces the program directory exists only
    // inside unreadableIsTold, which fills in its german.dawg path.
    QTest::newRow("no word graph")
        << m_games.filePath(u"partie.gcg"_s) << false
        << u"murmex: Das Lexikon \u201E%1\u201C kann nicht gelesen werden.\n"_s;
}

void TestAnalyseCommand::unreadableIsTold()
{
    QFETCH(QString, file);
    QFETCH(bool, withGraph);
    QFETCH(QString, errors);
    QTemporaryDir empty;
    // Without the graph, a new empty directory stands in for the program directory, so german.dawg
    // cannot be read there.
    const QString program = withGraph ? m_program.path() : empty.path();
    const TerminalAnswer answer = analyse(file, program);
    QCOMPARE(answer.output, QByteArray());
    QCOMPARE(QString::fromUtf8(answer.errors),
        withGraph ? errors : errors.arg(native(empty.filePath(u"german.dawg"_s))));
    QCOMPARE(answer.status, EXIT_FAILURE);
}

QTEST_GUILESS_MAIN(TestAnalyseCommand)
#include "tst_analysecommand.moc"
