// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"
#include "platform/qt/dragpayload.h"
#include "support/boardfixture.h"
#include "support/dropevents.h"
#include "support/programwindow.h"
#include "windows/cellwidget.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Qt Test cases that drive a ProgramWindow, a MainWindow with its Murmex model, through drops,
// mouse events, buttons and menu items, and check both the model and widgets found by object name.
class TestCellDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropOnASquareLaysAndScores();
    void foreignDataIsNotTaken();
    void lostReleaseBooksTheTileBack_data();
    void lostReleaseBooksTheTileBack();
    void commandsReachTheirHandlers();

private:
    // Temporary directory that every case passes to ProgramWindow as the program path; it lives as
    // long as the test object.
    QTemporaryDir m_program;
};

// The first move: B from the rack next to an A on the centre's right scores 2 x (3 + 1).
void TestCellDrop::dropOnASquareLaysAndScores()
{
    ProgramWindow shown(m_program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    fixture::lay(m, 114, u'A');
    const int b = fixture::putOnRack(m, 0, u'B');
    for (int slot = 1; slot < 6; ++slot)
        fixture::putOnRack(m, slot, u'E');
    // render makes the widgets show the model, so the empty picture before the drop is read from
    // the widget itself.
    window.render();
    auto* square = window.findChild<CellWidget*>(u"a113"_s);
    QCOMPARE(square->picture(), Picture());

    // The encoded payload names rack slot 0; the unique_ptr frees it when the test ends.
    const std::unique_ptr<QMimeData> data(dragpayload::encode(CellRef::rack(0)));
    QVERIFY(deliverDrop(square, data.get()));

    QCOMPARE(square->picture(), Picture::tile(b));
    QCOMPARE(window.findChild<CellWidget*>(u"bb0"_s)->picture(), Picture());
    QCOMPARE(window.findChild<QLineEdit*>(u"punkte"_s)->text(), u"8"_s);
}

void TestCellDrop::foreignDataIsNotTaken()
{
    ProgramWindow shown(m_program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    fixture::putOnRack(m, 0, u'B');
    window.render();
    QMimeData text;
    // Plain text that merely looks like a cell name is not the program's drag format, so the drop
    // is refused and the B stays in slot 0.
    text.setText(u"bb 0"_s);
    QVERIFY(!deliverDrop(window.findChild<CellWidget*>(u"a113"_s), &text));
    QVERIFY(!m.a[113].showsPicture());
    QVERIFY(m.bb[0].showsPicture());
}

void TestCellDrop::lostReleaseBooksTheTileBack_data()
{
    QTest::addColumn<int>("ending");
    // Each row ends the press in another way; ActivationChange falls to the default branch below.
    QTest::newRow("a menu opens") << int(QEvent::FocusOut);
    QTest::newRow("the window is deactivated") << int(QEvent::ActivationChange);
    QTest::newRow("the mouse moves without the button") << int(QEvent::MouseMove);
}

// A press takes the tile up; when its release goes elsewhere, the tile is booked again.
void TestCellDrop::lostReleaseBooksTheTileBack()
{
    QFETCH(int, ending);
    ProgramWindow shown(m_program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    fixture::lay(m, 113, u'H');
    fixture::lay(m, 114, u'A');
    window.render();
    // The window has to be shown and active so that activating another widget can take activation
    // away from it.
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList booked = m.gelegt.lines();
    auto* square = window.findChild<CellWidget*>(u"a114"_s);
    const QPoint centre = square->rect().center();
    QTest::mousePress(square, Qt::LeftButton, {}, centre);
    // The press on 114 takes its tile up, so one booking is left.
    QCOMPARE(m.gelegt.count(), 1);
    // Declared outside the switch so that it stays alive while the activation check waits.
    QWidget other;

    switch (QEvent::Type(ending)) {
    case QEvent::FocusOut: {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(square, &out);
        break;
    }
    case QEvent::MouseMove: {
        QMouseEvent move(QEvent::MouseMove, centre, square->mapToGlobal(centre), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(square, &move);
        break;
    }
    default:
        other.show();
        QApplication::setActiveWindow(&other);
        // QTRY_VERIFY polls until the change of activation has reached the window.
        QTRY_VERIFY(!window.isActiveWindow());
        break;
    }

    QCOMPARE(m.gelegt.lines(), booked);
    QCOMPARE(window.findChild<QLineEdit*>(u"punkte"_s)->text(), u"6"_s);
    // The release that follows at last, if it comes, changes nothing more.
    QTest::mouseRelease(square, Qt::LeftButton, {}, centre);
    QCOMPARE(m.gelegt.lines(), booked);
}

// The buttons and menu items of a turn, as the player finds them.
void TestCellDrop::commandsReachTheirHandlers()
{
    ProgramWindow shown(m_program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A move, or fixing would ask first.
    fixture::lay(m, 113, u'A');
    fixture::lay(m, 114, u'B');
    window.render();

    window.findChild<QPushButton*>(u"Command3"_s)->click();
    // Command3 fixes the move: 113 now reads F with multipliers 1 1.
    QCOMPARE(m.a[113].state, u"113 A01 F 1 1 001"_s);

    auto* release = window.findChild<QAction*>(u"mnu_sos"_s);
    // mnu_sos is checkable: the first trigger checks it and sets releaseChecked, the second
    // unchecks it.
    release->trigger();
    QVERIFY(m.releaseChecked);
    QVERIFY(release->isChecked());
    release->trigger();
    QVERIFY(!release->isChecked());

    auto* bagCommand = window.findChild<QPushButton*>(u"Command2"_s);
    // Command2 shows the bag and its caption turns to hiding it; Command5 then opens the game
    // situation, which hiding the bag closes again.
    bagCommand->click();
    QCOMPARE(bagCommand->text(), u"Säckchen verbergen"_s);
    QVERIFY(window.findChild<QWidget*>(u"Frame1_0"_s)->isVisible());
    window.findChild<QPushButton*>(u"Command5"_s)->click();
    QVERIFY(window.findChild<QWidget*>(u"Spielsituation"_s)->isVisible());
    bagCommand->click();
    QCOMPARE(bagCommand->text(), u"Säckchen zeigen"_s);
    QVERIFY(!window.findChild<QWidget*>(u"Spielsituation"_s)->isVisible());

    // 113 is made movable by hand again so that the tidy-up has a tile to return; it holds tile 1,
    // which lands in slot 0.
    m.a[113].state = u"113 A01 M 1 2 001"_s;
    window.findChild<QAction*>(u"mnu_aufräumen"_s)->trigger();
    QCOMPARE(window.findChild<CellWidget*>(u"bb0"_s)->picture(), Picture::tile(1));
}

QTEST_MAIN(TestCellDrop)
#include "tst_celldrop.moc"
