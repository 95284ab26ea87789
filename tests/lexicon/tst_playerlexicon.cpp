// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"
#include "lexicon/playerlexicon.h"
#include "lexicon/wordgraph.h"
#include "model/murmex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks PlayerLexicon: it loads the graph on first use, reports a notice once if the graph cannot
// be read, and merges the dictionary window's words as they change.
class TestPlayerLexicon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // init runs before each test function, so every test gets a fresh directory with a graph
        // holding only HAUS. Replacing the optional removes the previous directory.
        m_dir.emplace();
        m_graphPath = m_dir->filePath(u"german.dawg"_s);
        QVERIFY(WordGraph::fromWords({u"HAUS"_s}).write(m_graphPath));
    }

    void unreadableGraphIsToldOnce_data()
    {
        QTest::addColumn<QByteArray>("graph");
        QTest::newRow("missing") << QByteArray();
        // A text word list in place of a graph must be refused in the same way as a missing file.
        QTest::newRow("another file's bytes") << QByteArray("HAUS\r\nTAL\r\n");
    }
    // Not before the lexicon is first needed; then until dismissed, and never again in the run.
    void unreadableGraphIsToldOnce()
    {
        QFETCH(QByteArray, graph);
        // Removes the graph that init wrote. It is then replaced by the wrong bytes, or left
        // missing when the row's content is empty.
        QVERIFY(QFile::remove(m_graphPath));
        if (!graph.isEmpty()) {
            QFile file(m_graphPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(graph);
        }
        Murmex m;
        Woerterbuch woerterbuch(m);
        PlayerLexicon lexicon(m_graphPath);
        // Merely constructing the lexicon reads nothing, so there is no notice yet.
        QCOMPARE(lexicon.graphNotice(), QString());

        // The first call to current() tries the graph. It fails, so even HAUS is unknown and the
        // notice is set.
        QVERIFY(!lexicon.current(woerterbuch, m_dir->path()).contains(u"HAUS"));
        const QString notice = u"Die Wortliste konnte nicht gelesen werden: "_s
            + QDir::toNativeSeparators(m_graphPath)
            + u"\nBis zum nächsten Start werden keine Wörter geprüft und keine Zugvorschläge "
              u"gemacht."_s;
        QCOMPARE(lexicon.graphNotice(), notice);
        // Asking again leaves the same notice: it is neither repeated nor changed.
        lexicon.current(woerterbuch, m_dir->path());
        QCOMPARE(lexicon.graphNotice(), notice);

        lexicon.dismissGraphNotice();
        QCOMPARE(lexicon.graphNotice(), QString());
        // After being dismissed, the notice does not come back on a later call within the same
        // object's life.
        lexicon.current(woerterbuch, m_dir->path());
        QCOMPARE(lexicon.graphNotice(), QString());
    }

    void readableGraphNeedsNoNotice()
    {
        Murmex m;
        Woerterbuch woerterbuch(m);
        PlayerLexicon lexicon(m_graphPath);
        QVERIFY(lexicon.current(woerterbuch, m_dir->path()).contains(u"HAUS"));
        QCOMPARE(lexicon.graphNotice(), QString());
    }

    // The word check and the suggestions know a word of the dictionary's window as soon as it
    // is added, and forget it as soon as it is removed, saved or not.
    void addedAndRemovedWordsCountAtOnce()
    {
        Murmex m;
        m.dataDirectory = m_dir->path();
        Woerterbuch w(m);
        // The saved word list in the data directory is written before the lexicon exists, so
        // current() must pick it up on its first call.
        QFile file(wordListPath(m.dataDirectory));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("TAL\r\n");
        file.close();
        PlayerLexicon lexicon(m_graphPath);
        QVERIFY(lexicon.current(w, m.dataDirectory).contains(u"TAL"));
        w.Command11_Click();
        w.newWord.setText(u"quiz"_s);
        w.addWord();
        // A word typed in lower case is matched in upper case right after addWord, without any
        // save.
        QVERIFY(lexicon.current(w, m.dataDirectory).contains(u"QUIZ"));
        w.selectWord(u"TAL"_s);
        w.removeSelectedWord();
        // The reference comes from current() after the removal, so it reflects TAL's removal.
        const Lexicon& now = lexicon.current(w, m.dataDirectory);
        QVERIFY(!now.contains(u"TAL"));
        QVERIFY(now.contains(u"QUIZ"));
        QVERIFY(now.contains(u"HAUS"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file still holds only the original TAL: neither adding nor removing was saved, yet
        // the lexicon followed both.
        QCOMPARE(file.readAll(), QByteArray("TAL\r\n"));
    }

private:
    // Held in an optional so that init can replace it with a new temporary directory before each
    // test.
    std::optional<QTemporaryDir> m_dir;
    QString m_graphPath;
};

QTEST_GUILESS_MAIN(TestPlayerLexicon)
#include "tst_playerlexicon.moc"
