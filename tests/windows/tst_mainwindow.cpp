// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/colours.h"
#include "model/murmex.h"
#include "support/programwindow.h"
#include "windows/cellwidget.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test builds its own ProgramWindow over the same temporary program folder, so files one test
// leaves there, such as the Spiele folder, are seen by the tests that run after it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheEmptyGame();
    void boardShowsThePremiumColours_data();
    void boardShowsThePremiumColours();
    void rendersTilesAndPoints();

private:
    // Created with the test object and removed with it; its path is passed to every ProgramWindow
    // as the program folder.
    QTemporaryDir m_program;
};

void TestMainWindow::startsWithTheEmptyGame()
{
    ProgramWindow shown(m_program.path());
    MainWindow& window = shown.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The version caption is followed by exactly 15 spaces, so a change to the title's padding
    // fails here too.
    QCOMPARE(window.windowTitle(), u"Murmex-Calculator  V 2.5.2"_s + QString(15, u' '));
    // Opening the window alone must create the Spiele folder inside the program folder.
    QVERIFY(QDir(m_program.filePath(u"Spiele"_s)).exists());
    QCOMPARE(window.findChild<QLineEdit*>(u"punkte"_s)->text(), u"0"_s);
    QVERIFY(window.findChild<QWidget*>(u"Frame1_2"_s)->isVisible());
    QVERIFY(!window.findChild<QWidget*>(u"Frame1_0"_s)->isVisible());
    QVERIFY(!window.findChild<QWidget*>(u"Spielsituation"_s)->isVisible());
    QVERIFY(!window.findChild<QPushButton*>(u"Command12"_s)->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>(u"Command9"_s)->isVisible());
    QCOMPARE(window.findChild<QPushButton*>(u"Command2"_s)->text(), u"Säckchen zeigen"_s);
    // On the empty game, cell s67 shows the tile picture with the same number.
    QCOMPARE(window.findChild<CellWidget*>(u"s67"_s)->picture(), Picture::tile(67));
    QCOMPARE(window.findChild<QListWidget*>(u"ergebnis_sortiert"_s)->count(), 0);
    // Board cells are laid out at 33 by 33 pixels at the starting size.
    QCOMPARE(window.findChild<CellWidget*>(u"a1"_s)->size(), QSize(33, 33));
}

// Squares are numbered across rows of 15 from 1: A1 is 1, A4 is 4, B2 is 15 + 2 = 17, B6 is 15 + 6
// = 21 and the centre H8 is 7 × 15 + 8 = 113. The middle colour differs from the corner colour
// only where a star is drawn.
void TestMainWindow::boardShowsThePremiumColours_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("middle");
    QTest::addColumn<QString>("name");
    QTest::newRow("triple word A1")
        << 1 << QColor(235, 51, 63) << QColor(235, 51, 63) << u"Dreifacher Wortwert"_s;
    QTest::newRow("double word centre, with its star")
        << 113 << QColor(247, 172, 154) << colours::kCentreStar << u"Doppelter Wortwert"_s;
    QTest::newRow("double word B2")
        << 17 << QColor(247, 172, 154) << QColor(247, 172, 154) << u"Doppelter Wortwert"_s;
    QTest::newRow("double letter A4")
        << 4 << QColor(136, 203, 239) << QColor(136, 203, 239) << u"Doppelter Buchstabenwert"_s;
    QTest::newRow("triple letter B6")
        << 21 << QColor(0, 157, 222) << QColor(0, 157, 222) << u"Dreifacher Buchstabenwert"_s;
    // A plain square carries no tooltip, so its name is the empty QString.
    QTest::newRow("plain A2") << 2 << QColor(0, 151, 146) << QColor(0, 151, 146) << QString();
}

// Read from the rendered window, not from the widgets' properties.
void TestMainWindow::boardShowsThePremiumColours()
{
    QFETCH(int, square);
    QFETCH(QColor, colour);
    QFETCH(QColor, middle);
    QFETCH(QString, name);
    ProgramWindow shown(m_program.path());
    MainWindow& window = shown.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWidget* cell = window.findChild<QWidget*>(u"a"_s + QString::number(square));
    const QImage image = window.grab().toImage();
    // grab() returns an image at the screen's device pixel ratio, so widget coordinates are scaled
    // by it before a pixel is read; at ratio 2 the point (5, 5) is read at (10, 10).
    const qreal ratio = image.devicePixelRatio();
    // Five pixels in from the corner samples the square's own colour, away from its very edge and
    // from a star drawn at its middle.
    const QPoint corner = cell->mapTo(&window, cell->rect().topLeft() + QPoint(5, 5));
    QCOMPARE(image.pixelColor(corner * ratio), colour);
    const QPoint centre = cell->mapTo(&window, cell->rect().center());
    QCOMPARE(image.pixelColor(centre * ratio), middle);
    QCOMPARE(cell->toolTip(), name);
}

// Here the model is changed directly and pushed into the widgets by render(), without showing the
// window.
void TestMainWindow::rendersTilesAndPoints()
{
    ProgramWindow shown(m_program.path());
    Murmex& m = shown.m;
    MainWindow& window = shown.window;
    // The cell takes both the record text and the picture; the picture is what the widget must
    // show after render().
    m.a[113] = {u"113 H02 M 1 2 034"_s, Picture::tile(34)};
    m.punkte.setText(u"10"_s);
    m.ergebnis_sortiert.addItem(u" 10 HAUS H8 - H11"_s);
    // Clearing bagHidden turns Command2's caption to "Säckchen verbergen" instead of the starting
    // "Säckchen zeigen".
    m.bagHidden = false;
    window.render();
    QCOMPARE(window.findChild<CellWidget*>(u"a113"_s)->picture(), Picture::tile(34));
    QCOMPARE(window.findChild<QLineEdit*>(u"punkte"_s)->text(), u"10"_s);
    QCOMPARE(window.findChild<QListWidget*>(u"ergebnis_sortiert"_s)->item(0)->text(),
        u" 10 HAUS H8 - H11"_s);
    QCOMPARE(window.findChild<QPushButton*>(u"Command2"_s)->text(), u"Säckchen verbergen"_s);

    // A tile laid in this turn is framed; once fixed it is not, and the star stays hidden.
    QCOMPARE(window.findChild<CellWidget*>(u"a113"_s)->mark(), CellWidget::Mark::Laid);
    // Only the record text differs from the entry above, so the change of mark must come from that
    // text, not from the picture.
    m.a[113] = {u"113 H02 F 1 1 034"_s, Picture::tile(34)};
    window.render();
    QCOMPARE(window.findChild<CellWidget*>(u"a113"_s)->mark(), CellWidget::Mark::None);
    // With the picture gone the centre square is empty again and shows its star mark.
    m.a[113] = {u"113 ___ M 1 2 ___"_s, Picture()};
    window.render();
    QCOMPARE(window.findChild<CellWidget*>(u"a113"_s)->mark(), CellWidget::Mark::Star);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
