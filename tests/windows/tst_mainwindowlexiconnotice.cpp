// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgraph.h"
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/programwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// HAUZ along row H from the fixed H: a move that counts, with words the graph lacks.
void layHauz(Murmex& m)
{
    // H is fixed on the centre square 113 and X on 131, which is 116 + 15, straight below the Z
    // laid on 116.
    fixture::place(m, u"113H 131X"_s, fixture::fix);
    // A, U and Z are laid on 114 to 116, making HAUZ across from 113 and ZX down from 116 to 131.
    fixture::place(m, u"114A 115U 116Z"_s, fixture::lay);
    // rechnen() works on the model only; the tests call render() afterwards to bring its result
    // into the window.
    rechnen(m);
}

QString shownNotice(const MainWindow& window)
{
    const auto* notice = window.findChild<QLabel*>(u"wortliste"_s);
    // A hidden notice counts as no notice, whatever text it still holds.
    return notice->isVisible() ? notice->text() : QString();
}

QColor pointsBackground(const MainWindow& window)
{
    // The Base colour of the points field is compared before and after the move to see whether the
    // word check coloured it.
    return window.findChild<QLineEdit*>(u"punkte"_s)->palette().color(QPalette::Base);
}

} // namespace

class TestMainWindowLexiconNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unreadableGraph_data()
    {
        QTest::addColumn<QByteArray>("graph");
        // An empty array means no graph file is written at all, so the program folder lacks
        // german.dawg.
        QTest::newRow("missing") << QByteArray();
        // Sixteen bytes given with an explicit length, so the embedded zero bytes are kept; the
        // reader must reject them.
        QTest::newRow("damaged") << QByteArray("MXWGRPH3\x01\0\0\0\0\0\0\0", 16);
    }
    // Said in the window from the first word check on, until "OK"; the word check marks
    // nothing meanwhile, and the notice does not come back.
    void unreadableGraph()
    {
        QFETCH(QByteArray, graph);
        QTemporaryDir program;
        const QString path = program.filePath(u"german.dawg"_s);
        if (!graph.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(graph);
        }
        ProgramWindow shown(program.path());
        QVERIFY(shown.show());
        MainWindow& window = shown.window;
        // Taken before any move, as the colour of the points field when nothing has been checked.
        const QColor white = pointsBackground(window);
        QCOMPARE(shownNotice(window), QString());

        layHauz(shown.m);
        window.render();
        // The message names the graph's path with the platform's separators and ends that part
        // with a line break.
        QVERIFY2(shownNotice(window).startsWith(u"Die Wortliste konnte nicht gelesen werden: "_s
                     + QDir::toNativeSeparators(path) + u'\n'),
            qPrintable(shownNotice(window)));
        QCOMPARE(pointsBackground(window), white);
        QVERIFY(!window.findChild<QLabel*>(u"unbekannt"_s)->isVisible());

        // The notice stands where "Noch im Spiel" stood, which comes back after it.
        auto* unseen = window.findChild<QLabel*>(u"NochImSpiel"_s);
        QVERIFY(!unseen->isVisible());
        auto* ok = window.findChild<QPushButton*>(u"wortliste_ok"_s);
        QVERIFY(ok->isVisible());
        ok->click();
        QCOMPARE(shownNotice(window), QString());
        QVERIFY(!ok->isVisible());
        QVERIFY(unseen->isVisible());
        // Rendering again after OK must not bring the notice back.
        window.render();
        QCOMPARE(shownNotice(window), QString());
    }

    void readableGraphSaysNothing()
    {
        QTemporaryDir program;
        // The graph holds only HAUS, so both words of the move are unknown.
        QVERIFY(WordGraph::fromWords({u"HAUS"_s}).write(program.filePath(u"german.dawg"_s)));
        ProgramWindow shown(program.path());
        QVERIFY(shown.show());
        layHauz(shown.m);
        shown.window.render();
        QCOMPARE(shownNotice(shown.window), QString());
        // Both unknown words are listed, HAUZ before ZX, separated by a comma.
        QCOMPARE(shown.window.findChild<QLabel*>(u"unbekannt"_s)->text(), u"Unbekannt: HAUZ, ZX"_s);
    }
};

QTEST_MAIN(TestMainWindowLexiconNotice)
#include "tst_mainwindowlexiconnotice.moc"
