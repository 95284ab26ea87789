// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zoomsetting.h"
#include "model/murmex.h"
#include "record/recordcommands.h"
#include "support/programwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Each test function starts with a new temporary program folder and a new shown window from
// init(); cleanup() destroys the window before the next init() replaces the folder, so no window
// outlives its folder.
class TestMainWindowGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void savePanelSavesUnderTheTypedName();
    void loadPanelLoadsTheClickedGame();
    void optionsActAtOnceAndAreKept();
    void eachWordOnceIsAnOption();
    void longNameKeepsAmZug();
    void optionCaptionsAreWhole_data();
    void optionCaptionsAreWhole();
    void shortcutsAreShownAndAct_data();
    void shortcutsAreShownAndAct();

private:
    // Panel 0 is the save panel and panel 1 the load panel, found by their object names
    // laden_speichern_0 and laden_speichern_1.
    QWidget* panel(int k) const
    {
        return m_shown->window.findChild<QWidget*>(u"laden_speichern_"_s + QString::number(k));
    }
    // Looks the named child up only inside panel k, so the two panels can hold children with the
    // same name, such as Datei and File.
    template <typename T> T* in(int k, const QString& name) const
    {
        return panel(k)->findChild<T*>(name);
    }
    // Clicks a push button found by name anywhere in the main window.
    void click(const QString& button) const
    {
        QTest::mouseClick(m_shown->window.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<ProgramWindow> m_shown;
};

void TestMainWindowGame::init()
{
    // Assigning a new pointer deletes the previous test's folder; the window that used it was
    // already reset in cleanup().
    m_program = std::make_unique<QTemporaryDir>();
    m_shown = std::make_unique<ProgramWindow>(m_program->path());
    // A false result from show() stops the test before any widget is touched.
    QVERIFY(m_shown->show());
}

void TestMainWindowGame::cleanup()
{
    m_shown.reset();
}

void TestMainWindowGame::savePanelSavesUnderTheTypedName()
{
    // The save panel stays hidden until Command4 is clicked.
    QVERIFY(!panel(0)->isVisible());
    click(u"Command4"_s);
    QVERIFY(panel(0)->isVisible());
    // The panel opens at a fixed place and size inside the window.
    QCOMPARE(panel(0)->pos(), QPoint(48, 128));
    QCOMPARE(panel(0)->size(), QSize(465, 337));
    QCOMPARE(in<QComboBox>(0, u"Drive"_s)->currentText(), u"/"_s);
    QCOMPARE(in<QTreeWidget>(0, u"Dir"_s)->currentItem()->text(0), u"Spiele"_s);
    // optionen.ini must not be listed among the games.
    QVERIFY(
        in<QListWidget>(0, u"File"_s)->findItems(u"optionen.ini"_s, Qt::MatchExactly).isEmpty());

    // Typing the name alone updates the full path label: "probe" becomes dataDirectory +
    // "/probe.txt" before anything is saved.
    QTest::keyClicks(in<QLineEdit>(0, u"Datei"_s), u"probe"_s);
    const QString path = m_shown->m.dataDirectory + u"/probe.txt";
    QCOMPARE(in<QLabel>(0, u"file_komplett"_s)->text(), path);
    QTest::mouseClick(in<QPushButton>(0, u"speichern"_s), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    QVERIFY(!panel(0)->isVisible());
    // After saving, the game name is shown at the end of the window title after six spaces.
    QVERIFY(m_shown->window.windowTitle().endsWith(u"      Spiel: probe"_s));
}

void TestMainWindowGame::loadPanelLoadsTheClickedGame()
{
    // Puts a fixed tile on the centre square so that the saved game differs from the empty board.
    m_shown->m.a[113] = {u"113 H02 F 1 1 034"_s, Picture::tile(34)};
    m_shown->m.s[34] = {u"___ ___ M _ _ ___"_s, Picture()};
    // The menu item opens the same save panel as Command4; Return in the name field saves as the
    // speichern button does.
    m_shown->window.findChild<QAction*>(u"mnu_speichern"_s)->trigger();
    QTest::keyClicks(in<QLineEdit>(0, u"Datei"_s), u"partie"_s);
    QTest::keyClick(in<QLineEdit>(0, u"Datei"_s), Qt::Key_Return);
    QVERIFY(!panel(0)->isVisible());

    // Clears the centre square and renders, so the tile seen after loading can only come from the
    // file.
    m_shown->m.a[113] = {u"113 ___ M 1 2 ___"_s, Picture()};
    m_shown->window.render();
    click(u"l_Command"_s);
    QVERIFY(panel(1)->isVisible());
    QListWidget* files = in<QListWidget>(1, u"File"_s);
    // value(0) yields a null pointer when no item matches, which the next check turns into a
    // failure instead of a crash.
    QListWidgetItem* game = files->findItems(u"partie.txt"_s, Qt::MatchExactly).value(0);
    QVERIFY(game);
    // The click goes to the list's viewport at the item's centre, as a real mouse click would,
    // rather than setting the current item directly.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(game).center());
    QCOMPARE(in<QLineEdit>(1, u"Datei"_s)->text(), u"partie"_s);
    // The full path label checked here is the one in panel 0, and it follows the file chosen in
    // panel 1.
    QCOMPARE(in<QLabel>(0, u"file_komplett"_s)->text(), m_shown->m.dataDirectory + u"/partie.txt");
    QTest::mouseClick(in<QPushButton>(1, u"laden"_s), Qt::LeftButton);
    QVERIFY(!panel(1)->isVisible());
    // Loading puts back the tile picture saved on square 113.
    QCOMPARE(m_shown->m.a[113].picture, Picture::tile(34));
    QVERIFY(m_shown->window.windowTitle().endsWith(u"      Spiel: partie"_s));
    // The score is always computed, never typed.
    QVERIFY(m_shown->window.findChild<QLineEdit*>(u"punkte"_s)->isReadOnly());
}

void TestMainWindowGame::optionsActAtOnceAndAreKept()
{
    // The options dialog is opened through its menu item and is found as a QDialog child of the
    // window named optionen.
    m_shown->window.findChild<QAction*>(u"mnu_optionen"_s)->trigger();
    auto* optionen = m_shown->window.findChild<QDialog*>(u"optionen"_s);
    QVERIFY(optionen->isVisible());
    // The buttons stand on the frame's green, where their light yellow captions can be read.
    auto* nein = optionen->findChild<QRadioButton*>(u"Option1_3"_s);
    const QImage shown = nein->grab().toImage();
    // A pixel two in from the right and top edges of the grabbed button must be the frame's green
    // 51, 102, 51.
    QCOMPARE(shown.pixelColor(shown.width() - 2, 2), QColor(51, 102, 51));

    auto* command12 = m_shown->window.findChild<QPushButton*>(u"Command12"_s);
    QVERIFY(!command12->isEnabled());
    // A choice takes effect at once: Command12 in the main window is enabled while the dialog is
    // still open.
    QTest::mouseClick(optionen->findChild<QRadioButton*>(u"Option1_9"_s), Qt::LeftButton);
    QVERIFY(command12->isEnabled());
    // Option1_8 and Option1_9 exclude each other, so choosing 9 clears 8.
    QVERIFY(!optionen->findChild<QRadioButton*>(u"Option1_8"_s)->isChecked());

    // Command1 closes the dialog and writes optionen.ini.
    QTest::mouseClick(optionen->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    QVERIFY(!optionen->isVisible());
    QFile file(m_shown->m.dataDirectory + u"/optionen.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is split on '\n' only, so each line keeps its '\r'; the tenth line (index 9) must
    // read "1".
    QCOMPARE(file.readAll().split('\n').at(9), QByteArray("1\r"));
}

// Off unless chosen, and kept beside optionen.ini by "speichern".
void TestMainWindowGame::eachWordOnceIsAnOption()
{
    m_shown->window.findChild<QAction*>(u"mnu_optionen"_s)->trigger();
    auto* optionen = m_shown->window.findChild<QDialog*>(u"optionen"_s);
    const auto* frame = optionen->findChild<QWidget*>(u"Frame1_6"_s);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->findChild<QLabel*>()->text(), u"Zugvorschläge: jedes Wort nur einmal"_s);
    auto* ja = optionen->findChild<QRadioButton*>(u"Option2_0"_s);
    auto* nein = optionen->findChild<QRadioButton*>(u"Option2_1"_s);
    // The option starts off: nein is checked and ja is not.
    QVERIFY(nein->isChecked());
    QVERIFY(!ja->isChecked());

    QTest::mouseClick(ja, Qt::LeftButton);
    // The model flag is set by the click itself, before the dialog is closed.
    QVERIFY(m_shown->m.suggestEachWordOnce);
    QVERIFY(ja->isChecked());
    QVERIFY(!nein->isChecked());
    QTest::mouseClick(optionen->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    QFile file(m_shown->m.dataDirectory + u"/zugvorschläge.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is the single line "1" ended by CR LF.
    QCOMPARE(file.readAll(), QByteArray("1\r\n"));
}

// A name longer than the label is shortened at its end, not "Am Zug" cut off at its start.
void TestMainWindowGame::longNameKeepsAmZug()
{
    // The first name is far wider than the label at its starting size.
    setPlayers(m_shown->m, Players::named({u"Friederike von Hohenstein-Lüdenscheid"_s, u"Bert"_s}));
    m_shown->window.render();
    const auto* label = m_shown->window.findChild<QLabel*>(u"AmZug"_s);
    QVERIFY(label->text().startsWith(u"Am Zug: Friederike"_s));
    // The shown text must fit inside the label's contents, measured with the label's own font.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    // The tooltip keeps the full, unshortened caption.
    QCOMPARE(label->toolTip(), u"Am Zug: Friederike von Hohenstein-Lüdenscheid"_s);
}

// With this system's fonts "…Liste se" and "maximal 10 Wörte" were all that showed.
void TestMainWindowGame::optionCaptionsAreWhole_data()
{
    // One row for each zoom step, named like "100 %"; "%%" in the format prints one percent sign.
    QTest::addColumn<int>("percent");
    for (const int percent : kZoomSteps)
        QTest::addRow("%d %%", percent) << percent;
}

// At every step of the zoom, to which the window made at 100 % is scaled.
void TestMainWindowGame::optionCaptionsAreWhole()
{
    QFETCH(int, percent);
    // The dialog is first shown and exposed at the starting zoom and then hidden, so the zoom
    // below rescales a dialog that was already laid out.
    m_shown->window.findChild<QAction*>(u"mnu_optionen"_s)->trigger();
    auto* optionen = m_shown->window.findChild<QDialog*>(u"optionen"_s);
    QVERIFY(QTest::qWaitForWindowExposed(optionen));
    optionen->hide();
    m_shown->window.findChild<QAction*>(u"mnu_zoom_%1"_s.arg(percent))->trigger();
    m_shown->window.findChild<QAction*>(u"mnu_optionen"_s)->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(optionen));
    const QList<QRadioButton*> buttons = optionen->findChildren<QRadioButton*>();
    // Fourteen radio buttons exist, including the pair that is never shown.
    QCOMPARE(buttons.size(), 14);
    for (const QRadioButton* button : buttons) {
        // The pair the window never shows is left where it always was.
        if (!button->isVisibleTo(optionen))
            continue;
        const QString name = button->objectName();
        // A button narrower than its size hint would cut its caption.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name));
        const QWidget* frame = button->parentWidget();
        // The button must lie wholly inside its frame, and the frame wholly inside the dialog.
        QVERIFY2(frame->rect().contains(button->geometry()), qPrintable(name));
        QVERIFY2(optionen->rect().contains(frame->geometry()), qPrintable(name));
        // Only buttons in the same frame are compared, since geometries in different frames are in
        // different coordinates.
        for (const QRadioButton* other : buttons) {
            if (other != button && other->parentWidget() == frame)
                QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(name));
        }
    }
    // No frame covers another.
    const QList<QWidget*> frames = optionen->findChildren<QWidget*>(
        QRegularExpression(u"^Frame1_"_s), Qt::FindDirectChildrenOnly);
    // Every ordered pair is compared, so an overlap is reported from each side; frames hidden in
    // the dialog are skipped.
    for (const QWidget* frame : frames)
        for (const QWidget* other : frames)
            if (frame != other && frame->isVisibleTo(optionen) && other->isVisibleTo(optionen))
                QVERIFY2(!frame->geometry().intersects(other->geometry()),
                    qPrintable(frame->objectName() + u' ' + other->objectName()));
    for (const QLabel* label : optionen->findChildren<QLabel*>()) {
        const QString text = label->text();
        // A word-wrapped label needs enough height for its text at its width; any other label
        // needs enough width for its size hint.
        QVERIFY2(label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                   : label->sizeHint().width() <= label->width(),
            qPrintable(text));
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(text));
    }
}

// Each row pairs a menu action's object name with the shortcut it must carry; Ctrl++ is the plus
// key with Control.
void TestMainWindowGame::shortcutsAreShownAndAct_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Strg+N") << u"mnu_neu"_s << QKeySequence(u"Ctrl+N"_s);
    QTest::newRow("Strg+S") << u"mnu_speichern_kurz"_s << QKeySequence(u"Ctrl+S"_s);
    QTest::newRow("Strg+Umschalt+S") << u"mnu_speichern"_s << QKeySequence(u"Ctrl+Shift+S"_s);
    QTest::newRow("Strg+O") << u"mnu_laden"_s << QKeySequence(u"Ctrl+O"_s);
    QTest::newRow("Strg+Q") << u"mnu_ende"_s << QKeySequence(u"Ctrl+Q"_s);
    QTest::newRow("F1") << u"mnu_hilfe"_s << QKeySequence(u"F1"_s);
    QTest::newRow("Strg+Plus") << u"mnu_vergroessern"_s << QKeySequence(u"Ctrl++"_s);
    QTest::newRow("Strg+0") << u"mnu_originalgroesse"_s << QKeySequence(u"Ctrl+0"_s);
}

// Each key reaches its menu item, which shows it.
void TestMainWindowGame::shortcutsAreShownAndAct()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    auto* action = m_shown->window.findChild<QAction*>(item);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), keys);
    // The keys are sent to the main window, so it is made active first and the test waits for that
    // before pressing them.
    m_shown->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keySequence(&m_shown->window, keys);
    // Exactly one trigger: the keys must reach this action once and not be taken by another widget
    // or counted twice.
    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(TestMainWindowGame)
#include "tst_mainwindowgame.moc"
