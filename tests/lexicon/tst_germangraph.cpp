// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/wordgraph.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts every word below node by recursion: the node itself counts 1 if it ends a word, plus the
// count under each existing child. Each path is counted once, so shared suffix nodes add once per
// word that reaches them. The depth of recursion equals the longest word's length.
qsizetype countWords(const WordGraph& graph, WordGraph::Node node)
{
    qsizetype count = graph.isWord(node) ? 1 : 0;
    // Labels run from 1 to letters::kCount; 0 is no letter.
    for (int label = 1; label <= letters::kCount; ++label) {
        // follow advances its node argument in place, so a copy is used and node stays unchanged
        // for the next label.
        WordGraph::Node next = node;
        if (graph.follow(static_cast<unsigned char>(label), next))
            count += countWords(graph, next);
    }
    return count;
}

} // namespace

// The graph the build made from the installed word lists.
class TestGermanGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The graph file that the build produced is named by the MURMEX_GRAPH_FILE macro.
        std::optional<WordGraph> graph = WordGraph::read(QStringLiteral(MURMEX_GRAPH_FILE));
        QVERIFY(graph.has_value());
        // Moved in because the graph is only needed here from now on.
        m_graph = std::move(*graph);
    }

    // Forms of the game's words from every source; names and abbreviations from none.
    void knowsTheGamesWords_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("known");

        QTest::newRow("word") << u"HAUS"_s << true;
        QTest::newRow("hunspell forms, Latin-1 decoded") << u"ABBÜSSENDEM"_s << true;
        QTest::newRow("compound of the German-English dictionary") << u"ZIMMERTÜR"_s << true;
        QTest::newRow("... its plural") << u"ZIMMERTÜREN"_s << true;
        QTest::newRow("compound inflected like its last part") << u"HAUSTÜREN"_s << true;
        QTest::newRow("... dative plural") << u"SPIELBRETTERN"_s << true;
        QTest::newRow("compound, plural") << u"SPIELSTEINE"_s << true;
        QTest::newRow("compound of a word list") << u"FERNSEHBILDERN"_s << true;
        // The nouns without a plural and the genitive check that single forms are kept even when
        // no inflection is given.
        QTest::newRow("noun without a plural") << u"BUTTER"_s << true;
        QTest::newRow("genitive of a noun without a plural") << u"FRIEDENS"_s << true;
        QTest::newRow("a noun that is also a name") << u"MÜLLER"_s << true;
        QTest::newRow("interjection") << u"ÄH"_s << true;
        // Names, brands, acronyms, units and abbreviations must be absent from the graph, whatever
        // source had them.
        QTest::newRow("capital") << u"BERLIN"_s << false;
        QTest::newRow("town") << u"KEMPTEN"_s << false;
        QTest::newRow("town, genitive") << u"KEMPENS"_s << false;
        QTest::newRow("country") << u"DEUTSCHLAND"_s << false;
        QTest::newRow("brand") << u"DISNEY"_s << false;
        QTest::newRow("first name") << u"MILENA"_s << false;
        QTest::newRow("first name, genitive") << u"MELANIES"_s << false;
        QTest::newRow("acronym") << u"NATO"_s << false;
        QTest::newRow("acronym, plural") << u"PKWS"_s << false;
        QTest::newRow("company form") << u"GMBH"_s << false;
        QTest::newRow("party") << u"CDU"_s << false;
        QTest::newRow("two capitals") << u"TV"_s << false;
        QTest::newRow("unit") << u"KP"_s << false;
        QTest::newRow("abbreviation without its dot") << u"BZW"_s << false;
        QTest::newRow("nothing") << u"HAUZ"_s << false;
    }

    void knowsTheGamesWords()
    {
        QFETCH(QString, form);
        QFETCH(bool, known);
        QCOMPARE(m_graph.contains(form), known);
    }

    // About 743,000 forms with all three sources in.
    void holdsTheUnion()
    {
        // Walks the whole graph from its root, so the run time grows with the number of words.
        const qsizetype count = countWords(m_graph, m_graph.root());
        // A range around the expected 743,000 rather than an exact number. The failure message
        // shows the actual count.
        QVERIFY2(count > 700000 && count < 800000, qPrintable(QString::number(count)));
    }

private:
    WordGraph m_graph;
};

QTEST_GUILESS_MAIN(TestGermanGraph)
#include "tst_germangraph.moc"
