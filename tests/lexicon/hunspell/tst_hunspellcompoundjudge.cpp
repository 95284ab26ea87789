// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/hunspell/hunspellcompoundjudge.h"
#include "lexicon/lexicon.h"
#include "lexicon/wordgrade.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestHunspellCompoundJudge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_graphPath = m_dir.filePath(u"german.dawg"_s);
        QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"HAUSTÜR"_s}).write(m_graphPath));
    }

    // Debian's German dictionary, asked as the board spells words, behind a lexicon that lacks
    // all but HAUS and HAUSTÜR. A word hunspell knows as a single entry is no compound.
    void judgesCompoundsOnly_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("compound");
        QTest::addColumn<WordGrade>("grade");
        QTest::newRow("two nouns") << u"ZIMMERTÜR"_s << true << WordGrade::Compound;
        QTest::newRow("three nouns") << u"LEHRERZIMMERTÜR"_s << true << WordGrade::Compound;
        QTest::newRow("an umlaut first") << u"ÖLTANK"_s << true << WordGrade::Compound;
        QTest::newRow("SS for ß") << u"STRASSENBAHN"_s << true << WordGrade::Compound;
        QTest::newRow("a compound the lexicon knows") << u"HAUSTÜR"_s << true << WordGrade::Known;
        QTest::newRow("a plain word") << u"HAUS"_s << false << WordGrade::Known;
        QTest::newRow("a name") << u"BERLIN"_s << false << WordGrade::Unknown;
        QTest::newRow("a single entry that looks composed")
            << u"SCHIFFSTAU"_s << false << WordGrade::Unknown;
        QTest::newRow("UE for Ü") << u"ZIMMERTUER"_s << false << WordGrade::Unknown;
        QTest::newRow("no word") << u"HAUZ"_s << false << WordGrade::Unknown;
    }
    void judgesCompoundsOnly()
    {
        QFETCH(QString, word);
        QFETCH(bool, compound);
        QFETCH(WordGrade, grade);
        QCOMPARE(m_judge.acceptsAsCompound(word), compound);
        QCOMPARE(gradeWord(word, Lexicon(m_graphPath), &m_judge), grade);
    }

    // Without its dictionary the judge knows no compound, asked as often as may be.
    void missingDictionaryKnowsNoCompound()
    {
        HunspellCompoundJudge judge(m_dir.filePath(u"de_DE.aff"_s), m_dir.filePath(u"de_DE.dic"_s));
        QVERIFY(!judge.acceptsAsCompound(u"ZIMMERTÜR"));
        QVERIFY(!judge.acceptsAsCompound(u"ZIMMERTÜR"));
    }

private:
    QTemporaryDir m_dir;
    QString m_graphPath;
    HunspellCompoundJudge m_judge;
};

QTEST_GUILESS_MAIN(TestHunspellCompoundJudge)
#include "tst_hunspellcompoundjudge.moc"
