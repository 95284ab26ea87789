// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/lexicon.h"
#include "lexicon/wordsearchform.h"
#include "support/fakeplatform.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps only the display text of each line, in order, so a whole result list can be checked
// against one QStringList.
QStringList texts(const std::vector<WordSearchForm::Line>& lines)
{
    QStringList shown;
    for (const WordSearchForm::Line& line : lines)
        shown.append(line.text);
    return shown;
}

} // namespace

class TestWordSearchForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test: the five-word graph is written to the temporary directory, and
    // each test then opens its own Lexicon on m_graphPath.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_graphPath = m_dir.filePath(u"german.dawg"_s);
        QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"AUS"_s, u"SAU"_s, u"HAUT"_s, u"RAUS"_s})
                    .write(m_graphPath));
    }

    // Typed letters come back as the tiles spell them, and the list heads both groups.
    void headsTheGroupsOfTheLetters()
    {
        const Lexicon lexicon(m_graphPath);
        WordSearchForm form;
        form.setLetters(u"sau?"_s, lexicon);
        QCOMPARE(form.letters(), u"SAU?"_s);
        // The number before each word is its score. A blank counts nothing, so hAUS shows 3 here
        // where HAUS shows 5 in the pattern test. HAUT needs a T and is left out. The four words
        // in the two groups give the count in the status.
        QCOMPARE(texts(form.lines()),
            (QStringList{u"Alle Buchstaben: 2 Wörter"_s, u"  3  hAUS"_s, u"  3  rAUS"_s,
                u"Weniger Buchstaben: 2 Wörter"_s, u"  3  AUS"_s, u"  3  SAU"_s}));
        QCOMPARE(form.status(), u"4 Wörter gefunden. Doppelklick: Wort in die Zwischenablage."_s);

        // No word in the graph is spelled from S, A and H alone. Only the first heading is shown,
        // with no words under it, and there is no "Weniger Buchstaben" group at all.
        form.setLetters(u"sah"_s, lexicon);
        QCOMPARE(texts(form.lines()), QStringList{u"Alle Buchstaben: kein Wort"_s});
        QCOMPARE(form.status(), u"Kein bekanntes Wort passt."_s);
    }

    void patternAloneHasNoHeadings()
    {
        const Lexicon lexicon(m_graphPath);
        WordSearchForm form;
        form.setPattern(u"*aus"_s, lexicon);
        // Without letters there are no groups, and the matches come best score first: HAUS 5, RAUS
        // 4, AUS 3. SAU and HAUT do not end in AUS.
        QCOMPARE(texts(form.lines()), (QStringList{u"  5  HAUS"_s, u"  4  RAUS"_s, u"  3  AUS"_s}));
        QCOMPARE(form.status(), u"3 Wörter gefunden. Doppelklick: Wort in die Zwischenablage."_s);
    }

    void saysHowManyMatchedBeyondThoseShown()
    {
        QStringList many;
        for (unsigned char first = 1; first <= 2; ++first)
            for (unsigned char second = 1; second <= letters::kCount; ++second)
                for (unsigned char third = 1; third <= letters::kCount; ++third)
                    many.append(QString(letters::letter(first)) + letters::letter(second)
                        + letters::letter(third));
        const QString path = m_dir.filePath(u"many.dawg"_s);
        QVERIFY(WordGraph::fromWords(many).write(path));
        const Lexicon lexicon(path);
        WordSearchForm form;
        form.setPattern(u"???"_s, lexicon);
        // The lines stop at kShownAtMost. The status still gives the full count in German digit
        // grouping, then how many are shown.
        QCOMPARE(int(form.lines().size()), WordSearchForm::kShownAtMost);
        QCOMPARE(form.status(),
            u"1.682 Wörter gefunden, die besten 500 gezeigt. Doppelklick: Wort in die "
            u"Zwischenablage."_s);
    }

    // The word goes out in capitals, whatever a blank stands for; a heading copies nothing.
    void doubleClickCopiesTheWord()
    {
        const Lexicon lexicon(m_graphPath);
        FakePlatform platform;
        WordSearchForm form;
        form.setLetters(u"HAU?"_s, lexicon);
        QCOMPARE(form.lines().at(1).text, u"  4  HAUs"_s);
        // A heading is not a word, so copying it must not touch the clipboard at all; the write
        // count stays 0.
        form.copy(0, platform.platform().clipboard);
        QCOMPARE(platform.clipboardWrites(), 0);
        form.copy(1, platform.platform().clipboard);
        QCOMPARE(platform.clipboardText(), u"HAUS"_s);
        QCOMPARE(form.status(), u"„HAUS“ ist in der Zwischenablage."_s);

        // A new search puts the match count back into the status, replacing the clipboard message.
        form.setPattern(u"H*"_s, lexicon);
        QCOMPARE(form.status(), u"2 Wörter gefunden. Doppelklick: Wort in die Zwischenablage."_s);
    }

    // Bad input shows why and no words, and stays typed for the player to mend.
    void badInputSaysWhyAndKeepsTheText()
    {
        const Lexicon lexicon(m_graphPath);
        WordSearchForm form;
        form.setLetters(u"HAUS"_s, lexicon);
        // The '1' makes the pattern invalid. The lines are emptied even though the letters alone
        // would match, and both fields keep exactly what was typed.
        form.setPattern(u"H1"_s, lexicon);
        QVERIFY(form.lines().empty());
        QVERIFY(form.status().startsWith(u"„1“ geht im Muster nicht"_s));
        QCOMPARE(form.letters(), u"HAUS"_s);
        QCOMPARE(form.pattern(), u"H1"_s);
        form.setPattern({}, lexicon);
        QCOMPARE(form.lines().at(1).text, u"  5  HAUS"_s);
    }

    void missingGraphIsSaid()
    {
        Lexicon lexicon(m_dir.filePath(u"missing.dawg"_s));
        // The graph file does not exist, so only the own words can match. "Haus" is given in mixed
        // case and comes back in capitals.
        lexicon.setOwnWords({u"Haus"_s});
        WordSearchForm form;
        // Before any letters or pattern are set, the status asks for input.
        QCOMPARE(form.status(), u"Buchstaben oder ein Muster eingeben."_s);
        form.setPattern(u"H*"_s, lexicon);
        QCOMPARE(texts(form.lines()), QStringList{u"  5  HAUS"_s});
        // The note about the missing German list is added after the usual count message.
        QCOMPARE(form.status(),
            u"1 Wort gefunden. Doppelklick: Wort in die Zwischenablage. Die deutsche Wortliste "
            u"fehlt: nur eigene Wörter."_s);
    }

private:
    QTemporaryDir m_dir;
    QString m_graphPath;
};

QTEST_GUILESS_MAIN(TestWordSearchForm)
#include "tst_wordsearchform.moc"
