// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/wordjudge.h"
#include "lexicon/wordgraph.h"
#include "support/fakecompoundjudge.h"
#include "support/terminalanswer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Parses "--wort" plus the given words as a real command line and judges them, with input fed in
// as standard input and a fake compound judge that knows only ZIMMERTÜR.
TerminalAnswer judge(const QStringList& words, const QByteArray& input,
    const QString& programDirectory, const QString& fallbackLocation)
{
    FakeCompoundJudge compounds({u"ZIMMERTÜR"_s});
    return answerOnTerminal(input, [&](Terminal terminal) {
        return judgeWords(parseCommandLine(QStringList{u"murmex"_s, u"--wort"_s} + words),
            programDirectory, fallbackLocation, compounds, terminal);
    });
}

} // namespace

// Checks the word judge's output lines, its grades and its failure when the word graph cannot be
// read.
class TestWordJudge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program's folder as in a build: the word graph beside it, and "Spiele" with
    // "Mein Wörterbuch".
    void initTestCase()
    {
        QVERIFY(m_program.isValid() && m_user.isValid());
        // The graph knows HAUS and STRASSE; HAUZ is known only through the own-word list, written
        // with CR LF.
        QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"STRASSE"_s})
                    .write(m_program.filePath(u"german.dawg"_s)));
        QVERIFY(QDir(m_program.path()).mkpath(u"Spiele"_s));
        QFile ownWords(m_program.filePath(u"Spiele/mein_wörterbuch.txt"_s));
        QVERIFY(ownWords.open(QIODevice::WriteOnly));
        ownWords.write("HAUZ\r\n");
    }

    // Each word on its line as the lexicon spells it, a tab and its grade; a word the lexicon
    // cannot hold stands as given.
    void judgesEachWord_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // One word per grade: HAUS from the graph, HAUZ from the own words, ZIMMERTÜR from the
        // compound judge, and ZIMMERTUER unknown because UE does not stand for Ü.
        QTest::newRow("the three grades, own words known")
            << QStringList{u"Haus"_s, u"hauz"_s, u"Zimmertür"_s, u"ZIMMERTUER"_s} << QByteArray()
            << "HAUS\tbekannt\nHAUZ\tbekannt\nZIMMERT\xc3\x9cR\tzusammengesetzt\n"
               "ZIMMERTUER\tunbekannt\n"_ba;
        QTest::newRow("ß as SS") << QStringList{u"straße"_s} << QByteArray()
                                 << "STRASSE\tbekannt\n"_ba;
        // Words with a digit, a hyphen, one letter or 21 letters are printed exactly as typed,
        // each graded unknown.
        QTest::newRow("no word form, as given")
            << QStringList{u"x1"_s, u"Mäh-Test"_s, u"a"_s, u"Donaudampfschifffahrt"_s}
            << QByteArray()
            << "x1\tunbekannt\nM\xc3\xa4h-Test\tunbekannt\na\tunbekannt\n"
               "Donaudampfschifffahrt\tunbekannt\n"_ba;
        // UTF-8 input: a CR LF line, an empty line, a word with spaces around it, a tab-only line,
        // and a last line with no newline; blank lines give no output.
        QTest::newRow("the input, a word a line")
            << QStringList{u"-"_s}
            << "haus\r\n\n  zimmert\xc3\xbcr \n\t\nstra\xc3\x9f"
               "e"_ba
            << "HAUS\tbekannt\nZIMMERT\xc3\x9cR\tzusammengesetzt\nSTRASSE\tbekannt\n"_ba;
        QTest::newRow("an empty input") << QStringList{u"-"_s} << QByteArray() << QByteArray();
    }
    void judgesEachWord()
    {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        // The own words are found under the program directory; the user location is given as the
        // fallback.
        const TerminalAnswer answer = judge(words, input, m_program.path(), m_user.path());
        QCOMPARE(answer.output, output);
        QCOMPARE(answer.errors, QByteArray());
        QCOMPARE(answer.status, EXIT_SUCCESS);
    }

    // Without its word graph the judge would call every word unknown: it says why and fails.
    void unreadableGraphIsTold()
    {
        // An empty directory as the program directory, so german.dawg is missing.
        QTemporaryDir empty;
        const TerminalAnswer answer = judge({u"Haus"_s}, {}, empty.path(), m_user.path());
        QCOMPARE(answer.output, QByteArray());
        QCOMPARE(QString::fromUtf8(answer.errors),
            u"murmex: Das Lexikon \u201E"_s + empty.filePath(u"german.dawg"_s)
                + u"\u201C kann nicht gelesen werden.\n"_s);
        QVERIFY(answer.status != EXIT_SUCCESS);
        // A failing judge must not create the "Spiele" folder in the program directory.
        QVERIFY(!QDir(empty.filePath(u"Spiele"_s)).exists());
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_user;
};

QTEST_GUILESS_MAIN(TestWordJudge)
#include "tst_wordjudge.moc"
