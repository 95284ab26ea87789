// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zoomsetting.h"
#include "support/filecontent.h"
#include "support/programwindow.h"
#include "windows/cellwidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

// Zoom steps are checked on the widgets themselves, set through menu items, shortcuts and window
// resizes, and read back from the kept file on the next start.
class TestMainWindowZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The application's font size before any zoom, so each test can compare the scaled font
    // against it.
    void initTestCase() { m_applicationPointSize = QApplication::font().pointSizeF(); }
    void init();
    void cleanup();
    void keysScaleTheWindowAndAreKept_data();
    void keysScaleTheWindowAndAreKept();
    void theNextStartKeepsTheStep();
    void aSizeGivenByHandTakesTheLargestStepThatFits();

private:
    // start builds a window over the current temporary directory; theNextStartKeepsTheStep calls
    // it a second time on the same directory to read back the kept step.
    void start()
    {
        m_shown = std::make_unique<ProgramWindow>(m_program->path());
        QVERIFY(m_shown->show());
    }
    MainWindow& window() const { return m_shown->window; }
    QAction* item(const QString& name) const { return window().findChild<QAction*>(name); }
    CellWidget* square(int n) const
    {
        return window().findChild<CellWidget*>(u"a"_s + QString::number(n));
    }
    // The kept step lives in ansicht.ini under the data directory and holds only the step and a
    // CRLF, e.g. "125\r\n".
    QString keptFile() const { return QDir(m_shown->m.dataDirectory).filePath(u"ansicht.ini"_s); }
    // What the player sees at a step, measured on the widgets: the board's pitch, a font set
    // on a box, one inherited from the window, and the page.
    void expectShownAt(int percent) const
    {
        // At 125 % the factor is 1.25: pitch qRound(40.0) = 40, punkte font 20 pt, Command3 font
        // 10 pt, page 773 × 689 becomes 966 × 861.
        const qreal factor = percent / 100.0;
        QCOMPARE(square(2)->x() - square(1)->x(), qRound(32 * factor));
        QCOMPARE(square(1)->width(), square(2)->width());
        // The squares are wider than their spacing, so neighbouring squares overlap.
        QVERIFY(square(1)->width() > square(2)->x() - square(1)->x());
        QCOMPARE(window().findChild<QLineEdit*>(u"punkte"_s)->font().pointSizeF(), 16 * factor);
        QCOMPARE(window().findChild<QWidget*>(u"Command3"_s)->font().pointSizeF(), 8 * factor);
        QCOMPARE(
            window().findChild<QWidget*>(u"Seite"_s)->size(), (QSizeF(773, 689) * factor).toSize());
        // Exactly the step item of the current percent is checked.
        for (const int step : kZoomSteps)
            QCOMPARE(item(u"mnu_zoom_%1"_s.arg(step))->isChecked(), step == percent);
        // Enlarging is disabled at 200 and shrinking at 100, the ends of the range.
        QCOMPARE(item(u"mnu_vergroessern"_s)->isEnabled(), percent < 200);
        QCOMPARE(item(u"mnu_verkleinern"_s)->isEnabled(), percent > 100);
    }

    qreal m_applicationPointSize = 0;
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<ProgramWindow> m_shown;
};

void TestMainWindowZoom::init()
{
    // A new empty directory per test, so no kept file exists when the first check asks for its
    // absence.
    m_program = std::make_unique<QTemporaryDir>();
    start();
}

void TestMainWindowZoom::cleanup()
{
    // The window is destroyed before the next init replaces the directory it works in.
    m_shown.reset();
}

void TestMainWindowZoom::keysScaleTheWindowAndAreKept_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("to");
    // Each row: starting step, key sequence, expected step; at either end the key leaves the step
    // as it is, and Ctrl+0 goes back to 100.
    QTest::newRow("Strg+Plus") << 100 << QKeySequence(u"Ctrl++"_s) << 125;
    QTest::newRow("Strg+Plus at the largest") << 200 << QKeySequence(u"Ctrl++"_s) << 200;
    QTest::newRow("Strg+= of other keyboards") << 150 << QKeySequence(u"Ctrl+="_s) << 175;
    QTest::newRow("Strg+Minus") << 150 << QKeySequence(u"Ctrl+-"_s) << 125;
    QTest::newRow("Strg+Minus at the smallest") << 100 << QKeySequence(u"Ctrl+-"_s) << 100;
    QTest::newRow("Strg+0") << 175 << QKeySequence(u"Ctrl+0"_s) << 100;
}

void TestMainWindowZoom::keysScaleTheWindowAndAreKept()
{
    QFETCH(int, from);
    QFETCH(QKeySequence, keys);
    QFETCH(int, to);
    // The offscreen screen is too small for any step above 100 %.
    expectShownAt(100);
    QVERIFY(!QFile::exists(keptFile()));

    // The menu item sets the starting step; only the second change goes through the keys.
    item(u"mnu_zoom_%1"_s.arg(from))->trigger();
    expectShownAt(from);
    // The shortcuts reach the window only once it is active, so the test waits for that first.
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keySequence(&window(), keys);
    expectShownAt(to);
    QCOMPARE(contentOf(keptFile()), QString::number(to).toLatin1() + "\r\n");
    // The application font scales too: a 10 pt font at step 175 becomes 17.5 pt.
    QCOMPARE(QApplication::font().pointSizeF(), m_applicationPointSize * to / 100.0);
}

// The windows opened later are drawn at the step too.
void TestMainWindowZoom::theNextStartKeepsTheStep()
{
    // Step 175 is kept, the window destroyed, and a fresh start must come up at 175 from the file.
    item(u"mnu_zoom_175"_s)->trigger();
    m_shown.reset();
    start();
    expectShownAt(175);
    item(u"mnu_optionen"_s)->trigger();
    auto* optionen = window().findChild<QWidget*>(u"optionen"_s);
    QVERIFY(QTest::qWaitForWindowExposed(optionen));
    // The options window opened after the restart gets its 12 pt font scaled: 12 × 1.75 = 21 pt.
    QCOMPARE(optionen->font().pointSizeF(), 12 * 1.75);
}

void TestMainWindowZoom::aSizeGivenByHandTakesTheLargestStepThatFits()
{
    // The menu bar height is added so the area below it is exactly 1200 × 1034.
    const int menuBar = window().menuBar()->height();
    // Through the window, as the window system tells of a size the player gave.
    window().windowHandle()->resize(1200, 1034 + menuBar);
    // The resize reaches the window through the window system, so the step is polled until it
    // arrives.
    QTRY_COMPARE(m_shown->m.zoomPercent, 150);
    expectShownAt(150);
    QCOMPARE(contentOf(keptFile()), "150\r\n"_ba);

    // Smaller than the smallest step: that step, scrolled.
    window().windowHandle()->resize(500, 400);
    QTRY_COMPARE(m_shown->m.zoomPercent, 100);
    expectShownAt(100);
    auto* area = qobject_cast<QScrollArea*>(window().centralWidget());
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
}

QTEST_MAIN(TestMainWindowZoom)
#include "tst_mainwindowzoom.moc"
