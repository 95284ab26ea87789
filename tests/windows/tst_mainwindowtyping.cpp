// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/programwindow.h"
#include "windows/cellwidget.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// m_program is one folder for the whole test object, while init() and cleanup() make and destroy a
// window for each test function.
class TestMainWindowTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickShowsAndTurnsTheCursor();
    void typedWordIsUndoneAndRedoneByKeys();
    void lettersWithoutCursorOrInANameFieldStayOffTheBoard();

private:
    // Cells are found by object name: board squares as a followed by their number, and other cells
    // such as bb3.
    CellWidget* cell(const QString& name) { return m_shown->window.findChild<CellWidget*>(name); }

    QTemporaryDir m_program;
    std::unique_ptr<ProgramWindow> m_shown;
};

void TestMainWindowTyping::init()
{
    m_shown = std::make_unique<ProgramWindow>(m_program.path());
    int slot = 0;
    // Puts H, A, U, S, E, N, T on slots 0 to 6 before the first render, so typed letters have
    // tiles to take.
    for (QChar letter : u"HAUSENT"_s)
        fixture::putOnRack(m_shown->m, slot++, letter);
    m_shown->window.render();
    QVERIFY(m_shown->show());
}

void TestMainWindowTyping::cleanup()
{
    m_shown.reset();
}

void TestMainWindowTyping::clickShowsAndTurnsTheCursor()
{
    // A fresh board shows no arrow.
    QCOMPARE(cell(u"a113"_s)->arrow(), CellWidget::Arrow::None);
    QTest::mouseClick(cell(u"a113"_s), Qt::LeftButton);
    // The first click on a square shows the cursor across, the second turns it down.
    QCOMPARE(cell(u"a113"_s)->arrow(), CellWidget::Arrow::Across);
    QTest::mouseClick(cell(u"a113"_s), Qt::LeftButton);
    QCOMPARE(cell(u"a113"_s)->arrow(), CellWidget::Arrow::Down);
    // The key goes to a113, but the cursor moves one square on to 114 and keeps its down
    // direction.
    QTest::keyClick(cell(u"a113"_s), Qt::Key_Right);
    QCOMPARE(cell(u"a113"_s)->arrow(), CellWidget::Arrow::None);
    QCOMPARE(cell(u"a114"_s)->arrow(), CellWidget::Arrow::Down);
    // Escape removes the cursor.
    QTest::keyClick(cell(u"a113"_s), Qt::Key_Escape);
    QCOMPARE(cell(u"a114"_s)->arrow(), CellWidget::Arrow::None);
    // Two quick clicks, as the toolkit delivers them: a click, then a double-click.
    QTest::mouseClick(cell(u"a120"_s), Qt::LeftButton);
    QTest::mouseDClick(cell(u"a120"_s), Qt::LeftButton);
    // The click sets Across and the double-click turns it to Down, so the double-click acts as one
    // further click.
    QCOMPARE(cell(u"a120"_s)->arrow(), CellWidget::Arrow::Down);
}

void TestMainWindowTyping::typedWordIsUndoneAndRedoneByKeys()
{
    auto* undo = m_shown->window.findChild<QAction*>(u"mnu_rueckgaengig"_s);
    auto* redo = m_shown->window.findChild<QAction*>(u"mnu_wiederholen"_s);
    auto* punkte = m_shown->window.findChild<QLineEdit*>(u"punkte"_s);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    QTest::mouseClick(cell(u"a113"_s), Qt::LeftButton);
    // Lowercase letters are taken for the tiles; each lays a tile and moves the cursor one square
    // across.
    QTest::keyClicks(cell(u"a113"_s), u"haus"_s);
    // HAUS on 113 to 116 scores 10.
    QCOMPARE(punkte->text(), u"10"_s);
    QCOMPARE(cell(u"a116"_s)->picture(), Picture::tile(74));
    QCOMPARE(cell(u"a117"_s)->arrow(), CellWidget::Arrow::Across);
    QVERIFY(undo->isEnabled());

    // Ctrl+Z takes back the last tile laid: it returns to bb3, the cursor steps back onto 116 and
    // the score falls to 8 for HAU.
    QTest::keyClick(cell(u"a117"_s), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(cell(u"a116"_s)->picture().isNone());
    QCOMPARE(cell(u"a116"_s)->arrow(), CellWidget::Arrow::Across);
    QCOMPARE(cell(u"bb3"_s)->picture(), Picture::tile(74));
    QCOMPARE(punkte->text(), u"8"_s);
    QVERIFY(redo->isEnabled());
    // Ctrl+Y lays it again and moves the cursor on to 117.
    QTest::keyClick(cell(u"a117"_s), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(cell(u"a116"_s)->picture(), Picture::tile(74));
    QCOMPARE(cell(u"a117"_s)->arrow(), CellWidget::Arrow::Across);
    QCOMPARE(punkte->text(), u"10"_s);
    // After another undo, Ctrl+Shift+Z redoes as Ctrl+Y does, leaving nothing to redo.
    QTest::keyClick(cell(u"a117"_s), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(cell(u"a117"_s), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cell(u"a116"_s)->picture(), Picture::tile(74));
    QVERIFY(!redo->isEnabled());

    // Backspace takes back the last tile the same way.
    QTest::keyClick(cell(u"a117"_s), Qt::Key_Backspace);
    QVERIFY(cell(u"a116"_s)->picture().isNone());
    QCOMPARE(cell(u"a116"_s)->arrow(), CellWidget::Arrow::Across);
    // Return enters the move; the result line right-aligns the score in three places, so 8 shows
    // as "  8" where 10 shows as " 10".
    QTest::keyClick(cell(u"a116"_s), Qt::Key_Return);
    QCOMPARE(m_shown->m.ergebnis_sortiert.line(0), u"  8 HAU H8 - H10"_s);
}

void TestMainWindowTyping::lettersWithoutCursorOrInANameFieldStayOffTheBoard()
{
    // Without a cursor on the board, typed letters are ignored.
    QTest::keyClicks(cell(u"a113"_s), u"haus"_s);
    QVERIFY(cell(u"a113"_s)->picture().isNone());

    QTest::mouseClick(cell(u"a113"_s), Qt::LeftButton);
    // The click sets the cursor, but focus then moves to the save panel's name field.
    m_shown->window.findChild<QPushButton*>(u"Command4"_s)->click();
    auto* name = m_shown->window.findChild<QWidget*>(u"laden_speichern_0"_s)
                     ->findChild<QLineEdit*>(u"Datei"_s);
    name->setFocus();
    QTest::keyClicks(name, u"haus"_s);
    // endsWith allows for text the field may hold before typing.
    QVERIFY(name->text().endsWith(u"haus"_s));
    QVERIFY(cell(u"a113"_s)->picture().isNone());
}

QTEST_MAIN(TestMainWindowTyping)
#include "tst_mainwindowtyping.moc"
