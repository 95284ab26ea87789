// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/wordgraph.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The file's tag, record count and checksum come before the records.
constexpr int kHeader = 16;

// HAUS appears twice, which checks that a word is stored once; sortedUnique gives the expected
// set. The umlaut words test letters beyond A to Z.
const QStringList kWords
    = {u"HAUS"_s, u"HAUSE"_s, u"HAUT"_s, u"ÖL"_s, u"ÜBER"_s, u"ZÄH"_s, u"HAUS"_s, u"AB"_s};

// Every word the graph can spell, by walking it: catches a graph that knows extra words.
void collect(const WordGraph& graph, WordGraph::Node node, QString& prefix, QStringList& out)
{
    // Depth-first: a node that ends a word adds the current prefix. Each label that leads on
    // appends its letter, recurses, and chops the letter off again, so one prefix string serves
    // the whole walk.
    if (graph.isWord(node))
        out.append(prefix);
    // Labels run from 1 to letters::kCount. Label 0 is not a letter.
    for (int label = 1; label <= letters::kCount; ++label) {
        WordGraph::Node next = node;
        if (!graph.follow(static_cast<unsigned char>(label), next))
            continue;
        prefix.append(letters::letter(static_cast<unsigned char>(label)));
        collect(graph, next, prefix, out);
        prefix.chop(1);
    }
}

// Sorted, so it can be compared with sortedUnique, whatever order the walk found the words in.
QStringList allWords(const WordGraph& graph)
{
    QStringList out;
    QString prefix;
    collect(graph, graph.root(), prefix, out);
    out.sort();
    return out;
}

QStringList sortedUnique(QStringList words)
{
    words.sort();
    words.removeDuplicates();
    return words;
}

} // namespace

class TestWordGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A default-constructed graph has a root that ends no word and has no child. A failed follow
    // leaves the node at the root.
    void emptyGraphKnowsNoWord()
    {
        const WordGraph graph;
        QVERIFY(!graph.contains(u"HAUS"));
        QVERIFY(!graph.contains(u""));
        WordGraph::Node node = graph.root();
        QVERIFY(!graph.isWord(node));
        QVERIFY(!graph.follow(letters::label(u'A'), node));
        QCOMPARE(node, graph.root());
    }

    // The graph spells exactly the given words: no prefix, no extra word, none lost.
    void knowsExactlyItsWords()
    {
        const WordGraph graph = WordGraph::fromWords(kWords);
        QCOMPARE(allWords(graph), sortedUnique(kWords));
        // The prefix HAU, the extension HAUSES, the lower-case form and the empty string all stay
        // unknown, although each is close to a stored word.
        QVERIFY(!graph.contains(u"HAU"));
        QVERIFY(!graph.contains(u"HAUSES"));
        QVERIFY(!graph.contains(u"haus"));
        QVERIFY(!graph.contains(u""));
    }

    void skipsWordsOutsideTheAlphabet()
    {
        // fromWords stores words as given. Lower case, the hyphen, ß and the empty string are
        // skipped, not turned into tile spelling.
        const WordGraph graph
            = WordGraph::fromWords({u"HAUS"_s, u"Haus"_s, u"FUSS-BALL"_s, u"STRAßE"_s, {}});
        QCOMPARE(allWords(graph), QStringList{u"HAUS"_s});
    }

    void followLeavesTheNodeOnAFailedStep()
    {
        const WordGraph graph = WordGraph::fromWords(kWords);
        WordGraph::Node node = graph.root();
        QVERIFY(graph.follow(letters::label(u'H'), node));
        const WordGraph::Node afterH = node;
        QVERIFY(!graph.follow(letters::label(u'Q'), node));
        // Label 0 and the label just past kCount are outside the alphabet and refused. Even after
        // both, the node still points at H.
        QVERIFY(!graph.follow(0, node));
        QVERIFY(!graph.follow(letters::kCount + 1, node));
        QCOMPARE(node, afterH);
    }

    // Random word sets: what is written and read again spells the same words.
    void writeThenMapRoundTrips_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void writeThenMapRoundTrips()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        QStringList words;
        for (int i = 0; i < 2000; ++i) {
            QString word;
            // bounded(2, 16) excludes 16, so the lengths run from 2 to 15. Letters are drawn from
            // labels 1 to 29.
            const int length = random.bounded(2, 16);
            for (int j = 0; j < length; ++j)
                word.append(letters::letter(static_cast<unsigned char>(random.bounded(1, 30))));
            words.append(word);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(u"words.dawg"_s);
        // 2000 random words may repeat, so the expected set is deduplicated.
        QVERIFY(WordGraph::fromWords(words).write(path));
        const std::optional<WordGraph> read = WordGraph::read(path);
        QVERIFY2(read.has_value(), qPrintable(u"seed "_s + QString::number(seed)));
        QCOMPARE(allWords(*read), sortedUnique(words));
    }

    void mapRefusesMissingAndDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"g.dawg"_s);
        // The damaged rows are all derived from one good file of kWords.
        WordGraph::fromWords(kWords).write(path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray good = file.readAll();

        QTest::newRow("empty") << QByteArray();
        // Three kinds of damage to the length: the header with no record, the last four bytes cut
        // off, and four zero bytes appended.
        QTest::newRow("header only") << good.left(kHeader);
        QTest::newRow("truncated") << good.left(good.size() - 4);
        QTest::newRow("trailing bytes") << good + QByteArray(4, '\0');
        QByteArray tag = good;
        // Only the first byte of the tag changes; the records stay intact.
        tag[0] = 'X';
        QTest::newRow("wrong tag") << tag;
        // The root's children sent far outside the file.
        QByteArray offset = good;
        offset[kHeader + 7] = char(0x7f);
        QTest::newRow("offset outside") << offset;
        // The root's first child sent back to the root: a walk that never ends.
        QByteArray loop = good;
        loop[kHeader + 4] = 0;
        loop[kHeader + 5] = 0;
        loop[kHeader + 6] = 0;
        loop[kHeader + 7] = 0;
        QTest::newRow("loop") << loop;
        QByteArray unknownBits = good;
        unknownBits[kHeader + 3] = char(0x40);
        QTest::newRow("unknown bits") << unknownBits;
        // Sound in itself, but no longer the words that were written.
        QByteArray wordEnd = good;
        // XOR with 1 flips only the lowest bit of that byte.
        wordEnd[kHeader + 8] = char(wordEnd[kHeader + 8] ^ 1);
        QTest::newRow("a word's end flipped") << wordEnd;
    }
    void mapRefusesMissingAndDamagedFiles()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"g.dawg"_s);
        // The path does not exist yet, so the first call shows that a missing file is refused. The
        // content is then written and must be refused too.
        QVERIFY(!WordGraph::read(path).has_value());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(!WordGraph::read(path).has_value());
    }

    // Random bytes changed in a good file: the graph is refused, or every node it reaches lies
    // inside the file.
    void damagedUnitsNeverLeadOutside_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 20; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void damagedUnitsNeverLeadOutside()
    {
        QFETCH(quint32, seed);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"g.dawg"_s);
        QVERIFY(WordGraph::fromWords(kWords).write(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The number of whole 8-byte records after the header. Any node that a valid walk reaches
        // must be an index below it.
        const qsizetype records = (bytes.size() - kHeader) / 8;
        QRandomGenerator random(seed);
        // Eight bytes after the header get random values. Some may hit the same byte, and the
        // header itself is never changed.
        for (int i = 0; i < 8; ++i)
            bytes[kHeader + random.bounded(int(bytes.size() - kHeader))]
                = char(random.bounded(256));
        file.seek(0);
        file.write(bytes);
        file.close();
        const std::optional<WordGraph> graph = WordGraph::read(path);
        // A refused file passes; the test only checks graphs that were accepted.
        if (!graph)
            return;
        // Walks breadth-first three levels from the root. At each node it tries every label from 0
        // to kCount + 1, including the two outside the alphabet.
        QList<WordGraph::Node> nodes{graph->root()};
        for (int depth = 0; depth < 3; ++depth) {
            QList<WordGraph::Node> next;
            for (const WordGraph::Node node : nodes) {
                for (int label = 0; label <= letters::kCount + 1; ++label) {
                    WordGraph::Node child = node;
                    if (!graph->follow(static_cast<unsigned char>(label), child))
                        continue;
                    QVERIFY2(child < records, qPrintable(u"seed "_s + QString::number(seed)));
                    // The result is ignored. isWord is called only so that every node reached is
                    // also queried.
                    graph->isWord(child);
                    next.append(child);
                }
            }
            nodes = next;
        }
    }

    // The file copied over in place while the program runs: the words read stay.
    void graphOutlivesItsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"g.dawg"_s);
        QVERIFY(WordGraph::fromWords(kWords).write(path));
        const std::optional<WordGraph> graph = WordGraph::read(path);
        QVERIFY(graph);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is cut down to its header after reading. The graph read earlier still spells
        // every word, so it does not depend on the file's later content.
        QVERIFY(file.resize(kHeader));
        file.close();
        QCOMPARE(allWords(*graph), sortedUnique(kWords));
    }

    void movedGraphKeepsItsWords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"g.dawg"_s);
        QVERIFY(WordGraph::fromWords(kWords).write(path));
        WordGraph graph;
        // The read result is dereferenced without a check. It is move-assigned into a default
        // graph and then move-constructed, and the words survive both moves.
        graph = std::move(*WordGraph::read(path));
        WordGraph moved(std::move(graph));
        QVERIFY(moved.contains(u"ÜBER"));
    }
};

QTEST_GUILESS_MAIN(TestWordGraph)
#include "tst_wordgraph.moc"
