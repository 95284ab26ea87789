// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgraph.h"
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakecompoundjudge.h"
#include "support/programwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The three box colours the tests compare against: kUnknown once any laid word is missing from the
// graph, kCompound when every missing word is accepted by the judge, and kWhite when nothing is
// missing or the check is off.
const QColor kUnknown(255, 205, 205);
const QColor kCompound(255, 240, 170);
const QColor kWhite(255, 255, 255);

// The colour of the points box beside its figures, read from the rendered window.
QColor pointsBackground(MainWindow& window)
{
    const QWidget* punkte = window.findChild<QLineEdit*>(u"punkte"_s);
    const QImage image = window.grab().toImage();
    // The point is 8 pixels in from the box's left edge at half its height, mapped into window
    // coordinates because the grab is of the whole window.
    const QPoint inside = punkte->mapTo(&window, QPoint(8, punkte->height() / 2));
    // The grabbed image has device pixels, so window coordinates are scaled by the ratio: at ratio
    // 2 a point at (8, 12) is read at (16, 24).
    return image.pixelColor(inside * image.devicePixelRatio());
}

QString unknownLine(const MainWindow& window)
{
    const auto* label = window.findChild<QLabel*>(u"unbekannt"_s);
    // A hidden label reads as an empty string, so the tests can compare against QString() whether
    // the label is hidden or just emptied.
    return label->isVisible() ? label->text() : QString();
}

// HAUZ along row H from the fixed H, with the cross word ZX through the Z.
void layHauz(Murmex& m)
{
    // Square 131 is 116 + 15, one row below the Z on 116, so the fixed X makes the cross word ZX
    // while A, U and Z are laid after the fixed H on 113.
    fixture::place(m, u"113H 131X"_s, fixture::fix);
    fixture::place(m, u"114A 115U 116Z"_s, fixture::lay);
    // rechnen runs before the window renders; the tests then read the score from punkte and the
    // check's result from the window.
    rechnen(m);
}

} // namespace

class TestMainWindowWordCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // emplace destroys the previous test's directory and makes a new empty one, so no kept
        // setting or word list carries over between tests.
        m_program.emplace();
        // The graph holds only HAUS and SX: layHauz's HAUZ and ZX are both missing, while the same
        // layout with an S gives two known words.
        QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"SX"_s})
                    .write(m_program->filePath(u"german.dawg"_s)));
    }

    void unknownWordsTurnThePointsRed()
    {
        ProgramWindow shown(m_program->path());
        Murmex& m = shown.m;
        MainWindow& window = shown.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pointsBackground(window), kWhite);

        layHauz(m);
        window.render();
        QCOMPARE(pointsBackground(window), kUnknown);
        // Both laid words are missing from the graph, so both are named and the box takes
        // kUnknown.
        QCOMPARE(unknownLine(window), u"Unbekannt: HAUZ, ZX"_s);
        // The score is kept to compare against after the check is switched off.
        const QString points = m.punkte.text();
        QVERIFY(points != u"0");

        // Turned off, the box is as before; the score never changes.
        window.findChild<QAction*>(u"mnu_wörterprüfen"_s)->trigger();
        QCOMPARE(pointsBackground(window), kWhite);
        QCOMPARE(unknownLine(window), QString());
        QCOMPARE(m.punkte.text(), points);
    }

    // Compounds alone turn the box light yellow; beside an unknown word it stays light red.
    void compoundsTurnThePointsYellow_data()
    {
        // Each row gives the words the fake judge accepts as compounds, the box colour expected
        // and the text of the unknown-word line.
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("line");
        QTest::newRow("compounds alone")
            << QStringList{u"HAUZ"_s, u"ZX"_s} << kCompound << u"Zusammengesetzt: HAUZ, ZX"_s;
        // The line names both groups, unknown ones first, separated by " · ".
        QTest::newRow("beside an unknown word")
            << QStringList{u"HAUZ"_s} << kUnknown << u"Unbekannt: ZX · Zusammengesetzt: HAUZ"_s;
    }
    void compoundsTurnThePointsYellow()
    {
        QFETCH(QStringList, accepted);
        QFETCH(QColor, colour);
        QFETCH(QString, line);
        // judge is declared before shown, so it outlives the window that holds a pointer to it.
        FakeCompoundJudge judge(accepted);
        ProgramWindow shown(m_program->path(), {}, &judge);
        MainWindow& window = shown.window;
        QVERIFY(shown.show());
        QCOMPARE(pointsBackground(window), kWhite);
        // An empty board makes no request to the judge.
        QVERIFY(judge.asked.isEmpty());

        layHauz(shown.m);
        window.render();
        QCOMPARE(pointsBackground(window), colour);
        QCOMPARE(unknownLine(window), line);
    }

    void knownWordsLeaveThePointsAsBefore()
    {
        ProgramWindow shown(m_program->path());
        Murmex& m = shown.m;
        MainWindow& window = shown.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fixture::place(m, u"113H 131X"_s, fixture::fix);
        // S in place of Z gives HAUS along the row and SX down, both in the graph.
        fixture::place(m, u"114A 115U 116S"_s, fixture::lay);
        rechnen(m);
        window.render();
        QCOMPARE(pointsBackground(window), kWhite);
        QCOMPARE(unknownLine(window), QString());
    }

    void checkItemIsOnByDefaultAndKept()
    {
        {
            // The inner block destroys this window before the second one is built over the same
            // directory, so the unchecked state must be read back from what the first window left
            // there.
            ProgramWindow shown(m_program->path());
            MainWindow& window = shown.window;
            QAction* item = window.findChild<QAction*>(u"mnu_wörterprüfen"_s);
            QCOMPARE(item->text(), u"Wörter prüfen"_s);
            QVERIFY(item->isCheckable());
            QVERIFY(item->isChecked());
            // trigger toggles a checkable action, here from checked to unchecked.
            item->trigger();
            QVERIFY(!item->isChecked());
        }
        ProgramWindow shown(m_program->path());
        MainWindow& window = shown.window;
        QVERIFY(!window.findChild<QAction*>(u"mnu_wörterprüfen"_s)->isChecked());
    }

    // The personal word list's file counts before its window is ever opened.
    void ownWordsFromTheFile()
    {
        QDir(m_program->path()).mkpath(u"Spiele"_s);
        QFile file(m_program->filePath(u"Spiele/mein_wörterbuch.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // CRLF line ends are written; the test expects both words to be read as whole words.
        file.write("HAUZ\r\nZX\r\n");
        file.close();
        ProgramWindow shown(m_program->path());
        Murmex& m = shown.m;
        MainWindow& window = shown.window;
        layHauz(m);
        window.render();
        QCOMPARE(unknownLine(window), QString());
    }

    // Words collected into the dictionary window count at once, saved or not.
    void collectedWordsCountAtOnce()
    {
        ProgramWindow shown(m_program->path());
        Murmex& m = shown.m;
        MainWindow& window = shown.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        layHauz(m);
        window.render();
        QCOMPARE(unknownLine(window), u"Unbekannt: HAUZ, ZX"_s);

        // A result-list entry in the form score, word, start and end square; Command11 then opens
        // the dictionary window with it.
        m.Ergebnisliste.addItem(u" 10 HAUZ H8 - H11"_s);
        window.findChild<QPushButton*>(u"Command11"_s)->click();
        QWidget* dictionaryWindow = nullptr;
        // The dictionary window is told apart from the main window by its Command1 button; the
        // main window is skipped explicitly.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->findChild<QPushButton*>(u"Command1"_s) && top != &window)
                dictionaryWindow = top;
        QVERIFY(dictionaryWindow);
        // After Command1 the line drops HAUZ without another call to rechnen, while ZX alone keeps
        // the box kUnknown.
        dictionaryWindow->findChild<QPushButton*>(u"Command1"_s)->click();
        QCOMPARE(unknownLine(window), u"Unbekannt: ZX"_s);
        QCOMPARE(pointsBackground(window), kUnknown);
    }

private:
    std::optional<QTemporaryDir> m_program;
};

QTEST_MAIN(TestMainWindowWordCheck)
#include "tst_mainwindowwordcheck.moc"
