// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/lexicon.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLexicon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_graphPath = m_dir.filePath(u"german.dawg"_s);
        QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"HAUT"_s, u"ÖL"_s}).write(m_graphPath));
    }

    void knowsTheGraphsWordsOnly()
    {
        const Lexicon lexicon(m_graphPath);
        QVERIFY(lexicon.graphAvailable());
        QVERIFY(lexicon.contains(u"HAUS"));
        QVERIFY(lexicon.contains(u"ÖL"));
        QVERIFY(!lexicon.contains(u"HAU"));
        QVERIFY(!lexicon.contains(u"HAUZ"));
    }

    // A missing graph leaves the player's own words as all the program knows.
    void missingGraphKnowsOwnWords()
    {
        Lexicon lexicon(m_dir.filePath(u"missing.dawg"_s));
        QVERIFY(!lexicon.contains(u"HAUS"));
        lexicon.setOwnWords({u"Quiz"_s});
        QVERIFY(lexicon.contains(u"QUIZ"));
        QVERIFY(!lexicon.graphAvailable());
    }

    // Own words are normalised like the graph's, and the latest list replaces the one before.
    void ownWordsJoinTheGraphs()
    {
        Lexicon lexicon(m_graphPath);
        lexicon.setOwnWords({u"hauz"_s, u"Fuß"_s, u"x-y"_s, u"HAUSBOOT"_s});
        for (const QStringView word : {u"HAUS", u"HAUZ", u"FUSS", u"HAUSBOOT"})
            QVERIFY2(lexicon.contains(word), qPrintable(word.toString()));
        QVERIFY(!lexicon.contains(u"X-Y"));
        QVERIFY(!lexicon.contains(u"HAUSB"));

        lexicon.setOwnWords({u"ZX"_s});
        QVERIFY(lexicon.contains(u"ZX"));
        QVERIFY(!lexicon.contains(u"HAUZ"));
        QVERIFY(lexicon.contains(u"HAUS"));
    }

    // An analysis searches a copy while the player goes on adding words to the original.
    void aCopyKeepsTheWordsItWasMadeWith()
    {
        Lexicon lexicon(m_graphPath);
        lexicon.setOwnWords({u"HAUZ"_s});
        const Lexicon copy = lexicon;
        lexicon.setOwnWords({u"QUIZ"_s});
        QVERIFY(copy.contains(u"HAUZ"));
        QVERIFY(!copy.contains(u"QUIZ"));
        QVERIFY(copy.contains(u"HAUS"));
        QVERIFY(lexicon.contains(u"QUIZ"));
    }

    // Walking both graphs at once: a path alive in one graph only still reaches its words.
    void followWalksBothGraphs()
    {
        Lexicon lexicon(m_graphPath);
        lexicon.setOwnWords({u"HAUZ"_s});
        Lexicon::Node node = lexicon.root();
        for (const QChar c : u"HAU"_s)
            QVERIFY(lexicon.follow(letters::label(c), node));
        Lexicon::Node zNode = node;
        QVERIFY(lexicon.follow(letters::label(u'Z'), zNode));
        QVERIFY(lexicon.isWord(zNode));
        QVERIFY(!zNode.inMain);
        Lexicon::Node sNode = node;
        QVERIFY(lexicon.follow(letters::label(u'S'), sNode));
        QVERIFY(lexicon.isWord(sNode));
        QVERIFY(!sNode.inOwn);
        const Lexicon::Node before = sNode;
        QVERIFY(!lexicon.follow(letters::label(u'Q'), sNode));
        QCOMPARE(sNode.main, before.main);
        QVERIFY(!lexicon.isWord(node));
    }

private:
    QTemporaryDir m_dir;
    QString m_graphPath;
};

QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
