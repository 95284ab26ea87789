// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/lexicon.h"
#include "lexicon/wordform.h"
#include "lexicon/wordgraph.h"
#include "lexicon/wordquery.h"
#include "lexicon/wordsearch.h"
#include "lexicon/wordsearchform.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kSeed = 13;

// Every tenth form of the word list, and as many of them with one letter changed (mostly
// unknown): the look-ups a word check makes.
QStringList sampleWords()
{
    QFile file(QStringLiteral(MURMEX_WORDLIST));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(file.readAll());
    QRandomGenerator random(kSeed);
    QStringList words;
    int line = 0;
    for (const QStringView form : QStringView(text).split(u'\n')) {
        if (++line % 10 != 0)
            continue;
        if (std::optional<QString> word = normalisedWordForm(form)) {
            words.append(*word);
            const auto position = random.bounded(int(word->size()));
            (*word)[position] = letters::letter(static_cast<unsigned char>(random.bounded(1, 30)));
            words.append(*word);
        }
    }
    return words;
}

qint64 walk(const WordGraph& graph, WordGraph::Node node)
{
    qint64 steps = 0;
    for (int label = 1; label <= letters::kCount; ++label) {
        WordGraph::Node next = node;
        ++steps;
        if (graph.follow(static_cast<unsigned char>(label), next))
            steps += walk(graph, next);
    }
    return steps;
}

} // namespace

// The German graph as the build made it: reading, look-ups and following letters.
class BenchLexicon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Opening, reading and checking the whole file, as the first look-up of a run does.
    void readGraph()
    {
        QBENCHMARK
        {
            const std::optional<WordGraph> graph
                = WordGraph::read(QStringLiteral(MURMEX_GRAPH_FILE));
            QVERIFY(graph.has_value());
        }
    }

    void lookUp()
    {
        const Lexicon lexicon(QStringLiteral(MURMEX_GRAPH_FILE));
        QVERIFY(lexicon.graphAvailable());
        const QStringList words = sampleWords();
        qInfo("%lld look-ups per iteration, seed %u", qlonglong(words.size()), kSeed);
        int known = 0;
        QBENCHMARK
        {
            known = 0;
            for (const QString& word : words)
                known += lexicon.contains(word) ? 1 : 0;
        }
        qInfo("%d known", known);
    }

    void wordSearch_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("ownWord"); // then every step follows both graphs

        for (const bool own : {false, true}) {
            const char* graphs = own ? ", own word" : "";
            QTest::addRow("ERNST??%s", graphs) << u"ERNST??"_s << QString() << own;
            QTest::addRow("ERNSTAL??%s", graphs) << u"ERNSTAL??"_s << QString() << own;
            QTest::addRow("*AUS?%s", graphs) << QString() << u"*AUS?"_s << own;
            QTest::addRow("ERNST?? *AUS?%s", graphs) << u"ERNST??"_s << u"*AUS?"_s << own;
            QTest::addRow("*E*%s", graphs) << QString() << u"*E*"_s << own;
        }
    }

    // What one keystroke in the "Wortsuche" costs: reading, searching, ordering the best shown.
    void wordSearch()
    {
        QFETCH(QString, letters);
        QFETCH(QString, pattern);
        QFETCH(bool, ownWord);
        Lexicon lexicon(QStringLiteral(MURMEX_GRAPH_FILE));
        QVERIFY(lexicon.graphAvailable());
        if (ownWord)
            lexicon.setOwnWords({u"ERNSTAUSZ"_s});
        WordSearchResult result;
        QBENCHMARK
        {
            const WordQueryReading reading = readWordQuery(letters, pattern);
            result = searchWords(lexicon, *reading.query, WordSearchForm::kShownAtMost);
        }
        qInfo("%lld words found", qlonglong(result.matches));
    }

    // Every letter tried at every node of the graph: the move generator's inner step.
    void followEveryLetter()
    {
        const std::optional<WordGraph> graph = WordGraph::read(QStringLiteral(MURMEX_GRAPH_FILE));
        QVERIFY(graph.has_value());
        qint64 steps = 0;
        QBENCHMARK
        {
            steps = walk(*graph, graph->root());
        }
        qInfo("%lld follow() calls per iteration", qlonglong(steps));
    }
};

QTEST_GUILESS_MAIN(BenchLexicon)
#include "bench_lexicon.moc"
