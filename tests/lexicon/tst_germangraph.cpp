// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/wordform.h"
#include "lexicon/wordgraph.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

namespace {

qsizetype countWords(const WordGraph& graph, WordGraph::Node node)
{
    qsizetype count = graph.isWord(node) ? 1 : 0;
    for (int label = 1; label <= letters::kCount; ++label) {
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
        std::optional<WordGraph> graph = WordGraph::read(QStringLiteral(MURMEX_GRAPH_FILE));
        QVERIFY(graph.has_value());
        m_graph = std::move(*graph);
    }

    void holdsEveryFormOfTheWordList()
    {
        QFile file(QStringLiteral(MURMEX_WORDLIST));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8(file.readAll());
        qsizetype checked = 0;
        for (const QStringView line : QStringView(text).split(u'\n')) {
            const std::optional<QString> form = normalisedWordForm(line);
            if (!form)
                continue;
            ++checked;
            QVERIFY2(m_graph.contains(*form), qPrintable(*form));
        }
        QVERIFY2(checked > 290000, qPrintable(QString::number(checked)));
    }

    // Forms only the hunspell dictionary knows: its affixes expanded, its Latin-1 decoded.
    void holdsTheHunspellForms()
    {
        QVERIFY(m_graph.contains(u"AACHENBESUCHS"));
        QVERIFY(m_graph.contains(u"ABBÜSSENDEM"));
        QVERIFY(!m_graph.contains(u"HAUZ"));
    }

    // About 589,000 forms when both lists are in.
    void holdsTheUnion()
    {
        const qsizetype count = countWords(m_graph, m_graph.root());
        QVERIFY2(count > 580000 && count < 600000, qPrintable(QString::number(count)));
    }

private:
    WordGraph m_graph;
};

QTEST_GUILESS_MAIN(TestGermanGraph)
#include "tst_germangraph.moc"
