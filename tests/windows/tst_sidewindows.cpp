// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zoomsetting.h"
#include "lexicon/wordgraph.h"
#include "model/murmex.h"
#include "model/version.h"
#include "scoring/resultlists.h"
#include "support/boardfixture.h"
#include "support/programwindow.h"
#include "windows/hilfewindow.h"
#include "windows/infowindow.h"
#include "windows/toplistwindow.h"
#include "windows/woerterbuchwindow.h"
#include "windows/wordsearchwindow.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test suite for the program's secondary windows. Qt runs init before and cleanup after each
// private slot, so every test starts with a fresh program directory and a newly shown main window.
class TestSideWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dictionaryShowsTheWordListAndFilters();
    void dictionaryCollectsAndSaves();
    void closedDictionaryKeepsItsLists();
    void gameLoadingPanelEnablesCollecting();
    void dictionaryAddsAndRemovesWords();
    void dictionaryCaptionsFitTheirButtons_data();
    void dictionaryCaptionsFitTheirButtons();
    void helpOpensOnceAndOkUnloads();
    void infoPictureHidesTheWindow();
    void wordSearchOpensWithF6AndCopies();
    void topListCheckOpensWithF8AndFromBothPopups();

private:
    WoerterbuchWindow* openDictionary();
    void writeWordList(const QByteArray& bytes) const;

    // Temporary directory used as the program's path; tests write the word list and the
    // german.dawg graph under it. It is replaced in each init, and cleanup leaves it alone, so the
    // directory is removed only when the next init or the test object's destruction drops it.
    std::unique_ptr<QTemporaryDir> m_program;
    // Main window under test, along with the models the tests reach directly (m, woerterbuch,
    // session); cleanup resets it so no side window outlives its test.
    std::unique_ptr<ProgramWindow> m_shown;
};

namespace {

// Returns the item texts of the named QListWidget in view order, so a sorted or filtered list can
// be compared as one QStringList; the list must exist under that object name.
QStringList shown(const QWidget* window, const QString& list)
{
    const auto* view = window->findChild<QListWidget*>(list);
    QStringList lines;
    for (int i = 0; i < view->count(); ++i)
        lines.append(view->item(i)->text());
    return lines;
}

// Selecting all first makes the typed text replace the box's content instead of appending to it.
// keyClicks sends real key events, so the widget's own handlers (upper-casing, filtering, enabling
// buttons) react as they would to a user.
void type(QWidget* window, const QString& box, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Looks a button up by object name; returns null if the window has none by that name.
QPushButton* button(const QWidget* window, const QString& name)
{
    return window->findChild<QPushButton*>(name);
}

} // namespace

// A new directory and window per test keep one test's word list and lists out of the next; a
// failed show aborts the test before its body runs.
void TestSideWindows::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_shown = std::make_unique<ProgramWindow>(m_program->path());
    QVERIFY(m_shown->show());
}

// Destroying the program window here also destroys the side windows created as its children.
void TestSideWindows::cleanup()
{
    m_shown.reset();
}

// Clicks the main window's dictionary button, then returns whatever WoerterbuchWindow child exists
// (null if none); closedDictionaryKeepsItsLists compares two results to prove the window is
// reused.
WoerterbuchWindow* TestSideWindows::openDictionary()
{
    button(&m_shown->window, u"Command11"_s)->click();
    return m_shown->window.findChild<WoerterbuchWindow*>();
}

// Writes the bytes unchanged, so callers supply the CRLF line ends themselves. A failed open
// records the failure and returns from this helper only; the calling test then continues.
void TestSideWindows::writeWordList(const QByteArray& bytes) const
{
    QFile file(m_program->filePath(u"Spiele/mein_wörterbuch.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file is unsorted and both lists come back sorted. With length 5 the filter list holds QUARK
// and STURM. Typing "q" becomes "Q" and switches to the initial-letter option, giving QUA and
// QUARK. Clicking the length option again then combines both filters: starts with Q and five
// letters, which leaves only QUARK.
void TestSideWindows::dictionaryShowsTheWordListAndFilters()
{
    writeWordList("QUARK\r\nHAUS\r\nSTURM\r\nQUA\r\n");
    QVERIFY(!m_shown->window.findChild<WoerterbuchWindow*>());
    WoerterbuchWindow* dictionary = openDictionary();
    QVERIFY(dictionary && dictionary->isVisible());
    QCOMPARE(dictionary->windowTitle(), u"Mein Wörterbuch"_s);
    const QStringList all{u"HAUS"_s, u"QUA"_s, u"QUARK"_s, u"STURM"_s};
    QCOMPARE(shown(dictionary, u"List2"_s), all);
    QCOMPARE(shown(dictionary, u"List1"_s), all);
    QVERIFY(!button(dictionary, u"Command2"_s)->isEnabled());

    type(dictionary, u"Text1"_s, u"5"_s);
    QCOMPARE(shown(dictionary, u"List1"_s), (QStringList{u"QUARK"_s, u"STURM"_s}));
    QVERIFY(dictionary->findChild<QRadioButton*>(u"Option1_1"_s)->isChecked());
    QVERIFY(!dictionary->findChild<QRadioButton*>(u"Option1_0"_s)->isChecked());

    type(dictionary, u"Text2"_s, u"q"_s);
    QCOMPARE(dictionary->findChild<QLineEdit*>(u"Text2"_s)->text(), u"Q"_s);
    QCOMPARE(shown(dictionary, u"List1"_s), (QStringList{u"QUA"_s, u"QUARK"_s}));
    QVERIFY(dictionary->findChild<QRadioButton*>(u"Option1_0"_s)->isChecked());

    QTest::mouseClick(dictionary->findChild<QRadioButton*>(u"Option1_1"_s), Qt::LeftButton);
    QCOMPARE(shown(dictionary, u"List1"_s), QStringList{u"QUARK"_s});
}

// No word list is written, so the file starts absent. The second result line spells the word with
// a lowercase letter, yet collecting yields a single HAUS. After collecting, the collect button
// turns off and save turns on; saving hides the window and writes one CRLF-terminated line.
void TestSideWindows::dictionaryCollectsAndSaves()
{
    m_shown->m.Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    m_shown->m.Ergebnisliste.addItem(u" 12 HAuS H8 - K8"_s);
    WoerterbuchWindow* dictionary = openDictionary();
    button(dictionary, u"Command1"_s)->click();
    QCOMPARE(shown(dictionary, u"List2"_s), QStringList{u"HAUS"_s});
    QVERIFY(!button(dictionary, u"Command1"_s)->isEnabled());
    QVERIFY(button(dictionary, u"Command2"_s)->isEnabled());

    button(dictionary, u"Command2"_s)->click();
    QVERIFY(!dictionary->isVisible());
    QFile file(m_program->filePath(u"Spiele/mein_wörterbuch.txt"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("HAUS\r\n"));
}

// "Ende" and the window's close button only hide it: reopened, it shows the same lists
// without reading the file again.
void TestSideWindows::closedDictionaryKeepsItsLists()
{
    // The file is rewritten while the window is hidden; seeing TAL rather than ZUG after reopening
    // shows the list is not reread, and the length box keeps its "3".
    writeWordList("TAL\r\n");
    WoerterbuchWindow* dictionary = openDictionary();
    type(dictionary, u"Text1"_s, u"3"_s);
    button(dictionary, u"Command4"_s)->click();
    QVERIFY(!dictionary->isVisible());
    writeWordList("ZUG\r\n");

    QCOMPARE(openDictionary(), dictionary);
    QVERIFY(dictionary->isVisible());
    QCOMPARE(shown(dictionary, u"List2"_s), QStringList{u"TAL"_s});
    QCOMPARE(dictionary->findChild<QLineEdit*>(u"Text1"_s)->text(), u"3"_s);
    dictionary->close();
    QVERIFY(!dictionary->isVisible());
    QCOMPARE(m_shown->window.findChildren<WoerterbuchWindow*>().size(), 1);
}

// Opening the game-loading panel loads the window unseen, and collecting works again.
void TestSideWindows::gameLoadingPanelEnablesCollecting()
{
    // The first click of l_Command creates the dictionary window hidden and fills the woerterbuch
    // model's List2 from the file. The second click re-enables collecting, which had been turned
    // off by collecting once.
    writeWordList("TAL\r\n");
    QPushButton* laden = button(&m_shown->window, u"l_Command"_s);
    laden->click();
    auto* dictionary = m_shown->window.findChild<WoerterbuchWindow*>();
    QVERIFY(dictionary && !dictionary->isVisible());
    QCOMPARE(m_shown->woerterbuch.List2.lines(), QStringList{u"TAL"_s});

    openDictionary();
    button(dictionary, u"Command1"_s)->click();
    QVERIFY(!button(dictionary, u"Command1"_s)->isEnabled());
    laden->click();
    QVERIFY(button(dictionary, u"Command1"_s)->isEnabled());
    QCOMPARE(m_shown->window.findChildren<WoerterbuchWindow*>().size(), 1);
}

// Enter or "Hinzufügen" adds the typed word, "Entfernen" the word clicked in a list; the
// label says what happened, and the main window's lexicon follows at once.
void TestSideWindows::dictionaryAddsAndRemovesWords()
{
    // "x-y" is enough to enable the add button but is rejected with a note, leaving the list
    // unchanged. Editing the box clears the note. Enter adds the word upper-cased and in sorted
    // order before TAL, empties the box, enables saving and updates the session lexicon. A click
    // on TAL in List1 also makes it current in List2 and enables removal; once the word is
    // removed, the button turns off again.
    writeWordList("TAL\r\n");
    WoerterbuchWindow* dictionary = openDictionary();
    QPushButton* add = button(dictionary, u"Command3"_s);
    QPushButton* remove = button(dictionary, u"Command5"_s);
    QCOMPARE(add->text(), u"Hinzufügen"_s);
    QCOMPARE(remove->text(), u"Entfernen"_s);
    QVERIFY(!add->isEnabled());
    QVERIFY(!remove->isEnabled());
    const auto* note = dictionary->findChild<QLabel*>(u"Label3"_s);

    type(dictionary, u"Text3"_s, u"x-y"_s);
    QVERIFY(add->isEnabled());
    add->click();
    QVERIFY(note->text().startsWith(u"„x-y“ ist kein Wort"_s));
    QCOMPARE(shown(dictionary, u"List2"_s), QStringList{u"TAL"_s});

    type(dictionary, u"Text3"_s, u"haus"_s);
    QCOMPARE(note->text(), QString());
    QTest::keyClick(dictionary->findChild<QLineEdit*>(u"Text3"_s), Qt::Key_Return);
    QCOMPARE(shown(dictionary, u"List2"_s), (QStringList{u"HAUS"_s, u"TAL"_s}));
    QCOMPARE(note->text(), u"„HAUS“ ist ins Wörterbuch aufgenommen."_s);
    QCOMPARE(dictionary->findChild<QLineEdit*>(u"Text3"_s)->text(), QString());
    QVERIFY(button(dictionary, u"Command2"_s)->isEnabled());
    QVERIFY(m_shown->session.lexicon().contains(u"HAUS"));

    auto* list1 = dictionary->findChild<QListWidget*>(u"List1"_s);
    const QListWidgetItem* tal = list1->findItems(u"TAL"_s, Qt::MatchExactly).front();
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, list1->visualItemRect(tal).center());
    QVERIFY(remove->isEnabled());
    const auto* list2 = dictionary->findChild<QListWidget*>(u"List2"_s);
    QCOMPARE(list2->currentItem()->text(), u"TAL"_s);
    remove->click();
    QCOMPARE(shown(dictionary, u"List2"_s), QStringList{u"HAUS"_s});
    QCOMPARE(note->text(), u"„TAL“ ist aus dem Wörterbuch entfernt."_s);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!m_shown->session.lexicon().contains(u"TAL"));
}

// "Wörterbuch speichern / Ende" touched its button's edges with this system's fonts.
void TestSideWindows::dictionaryCaptionsFitTheirButtons_data()
{
    // One row per entry of kZoomSteps, named after its percentage.
    QTest::addColumn<int>("percent");
    for (const int percent : kZoomSteps)
        QTest::addRow("%d %%", percent) << percent;
}

// The zoom is chosen before the window opens so it is built at that size, and the wait for
// exposure lets layout finish before widths are read. A button narrower than its size hint fails
// with its caption as the message.
void TestSideWindows::dictionaryCaptionsFitTheirButtons()
{
    QFETCH(int, percent);
    m_shown->window.findChild<QAction*>(u"mnu_zoom_%1"_s.arg(percent))->trigger();
    WoerterbuchWindow* dictionary = openDictionary();
    QVERIFY(QTest::qWaitForWindowExposed(dictionary));
    for (const QPushButton* button : dictionary->findChildren<QPushButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
}

// Two triggers still leave one help window. After its OK button, QTRY_VERIFY keeps processing
// events until no HilfeWindow child is left, so a removal that happens later in the event loop is
// still seen; the next trigger builds a window whose list is full again.
void TestSideWindows::helpOpensOnceAndOkUnloads()
{
    QAction* hilfe = m_shown->window.findChild<QAction*>(u"mnu_hilfe"_s);
    hilfe->trigger();
    hilfe->trigger();
    QCOMPARE(m_shown->window.findChildren<HilfeWindow*>().size(), 1);
    auto* window = m_shown->window.findChild<HilfeWindow*>();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Hilfe"_s);
    QCOMPARE(window->findChild<QListWidget*>(u"List1"_s)->count(), 173);

    button(window, u"Command1"_s)->click();
    QTRY_VERIFY(!m_shown->window.findChild<HilfeWindow*>());
    hilfe->trigger();
    QCOMPARE(m_shown->window.findChild<HilfeWindow*>()->findChild<QListWidget*>()->count(), 173);
}

// The background is compared as an exact RGB value. Clicking the picture only hides the window;
// the next trigger shows the same instance.
void TestSideWindows::infoPictureHidesTheWindow()
{
    QAction* info = m_shown->window.findChild<QAction*>(u"mnu_info"_s);
    info->trigger();
    auto* window = m_shown->window.findChild<InfoWindow*>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), u"Info"_s);
    QCOMPARE(
        window->findChild<QLabel*>(u"Label2"_s)->text(), u"Ich hoffe, Ihr habt viel Spaß damit."_s);
    QVERIFY(window->findChild<QLabel*>(u"Label4"_s)->text().endsWith(u"@example.org"_s));
    QCOMPARE(window->findChild<QLabel*>(u"version"_s)->text(), u"Version "_s + version::kNumber);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(51, 102, 51));

    QTest::mouseClick(window->findChild<QWidget*>(u"Picture1"_s), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    info->trigger();
    QCOMPARE(m_shown->window.findChild<InfoWindow*>(), window);
    QVERIFY(window->isVisible());
}

// F6 opens one "Wortsuche" over the player's own words; typing shows the words at once and a
// double-click puts one on the clipboard.
void TestSideWindows::wordSearchOpensWithF6AndCopies()
{
    // The typed letters are upper-cased. Each group starts with a header row, so ERNST is row 1
    // and STERN row 2. A second F6 reuses the window.
    writeWordList("ERNST\r\nSTERN\r\nNEST\r\n");
    QTest::keyClick(&m_shown->window, Qt::Key_F6);
    auto* search = m_shown->window.findChild<WordSearchWindow*>();
    QVERIFY(search && search->isVisible());
    QCOMPARE(search->windowTitle(), u"Wortsuche"_s);

    QTest::keyClicks(search->findChild<QLineEdit*>(u"buchstaben"_s), u"nrets"_s);
    QCOMPARE(search->findChild<QLineEdit*>(u"buchstaben"_s)->text(), u"NRETS"_s);
    QCOMPARE(shown(search, u"woerter"_s),
        (QStringList{u"Alle Buchstaben: 2 Wörter"_s, u"  5  ERNST"_s, u"  5  STERN"_s,
            u"Weniger Buchstaben: 1 Wort"_s, u"  4  NEST"_s}));

    auto* words = search->findChild<QListWidget*>(u"woerter"_s);
    // A view takes a double-click only on the item its first click pressed.
    const QPoint stern = words->visualItemRect(words->item(2)).center();
    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, stern);
    QTest::mouseDClick(words->viewport(), Qt::LeftButton, {}, stern);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"STERN"_s);
    QCOMPARE(
        search->findChild<QLabel*>(u"status"_s)->text(), u"„STERN“ ist in der Zwischenablage."_s);

    QTest::keyClick(&m_shown->window, Qt::Key_F6);
    QCOMPARE(m_shown->window.findChildren<WordSearchWindow*>().size(), 1);
}

// F8 and the item of each pop-up menu of the result list open one "Top-Liste prüfen" with the
// check of the list as it is then; its button copies it, Escape closes it.
void TestSideWindows::topListCheckOpensWithF8AndFromBothPopups()
{
    // The graph holds five words, none of them SAU, so the check reports that line as not a word.
    // The rack gets H, A, U, S in slots 0 to 3 before the result list is refreshed.
    QVERIFY(WordGraph::fromWords({u"HAUS"_s, u"HAU"_s, u"AUS"_s, u"HA"_s, u"US"_s})
                .write(m_program->filePath(u"german.dawg"_s)));
    Murmex& m = m_shown->m;
    int slot = 0;
    for (const QChar letter : u"HAUS"_s)
        fixture::putOnRack(m, slot++, letter);
    m.Ergebnisliste.addItem(u" 10 HAUS H8 - H11"_s);
    m.Ergebnisliste.addItem(u"  6 SAU H8 - H10"_s);
    liste_aktualisieren(m);
    m_shown->window.render();

    // The F8 check lists 20 best moves and marks the HAUS line as found. Its copy button puts text
    // with a CRLF-ended heading on the clipboard, and Escape hides the window.
    QTest::keyClick(&m_shown->window, Qt::Key_F8);
    auto* check = m_shown->window.findChild<TopListWindow*>();
    QVERIFY(check && check->isVisible());
    QCOMPARE(check->windowTitle(), u"Top-Liste prüfen"_s);
    const auto* best = check->findChild<QTableWidget*>(u"bestezuege"_s);
    QCOMPARE(best->rowCount(), 20);
    QCOMPARE(best->item(6, 1)->text(), u" 10 HAUS H8 - H11"_s);
    QCOMPARE(best->item(6, 2)->text(), u"gefunden"_s);
    const auto* others = check->findChild<QTableWidget*>(u"weiterezeilen"_s);
    QVERIFY(others->isVisible());
    QCOMPARE(others->rowCount(), 1);
    QCOMPARE(others->item(0, 1)->text(), u"kein Wort: SAU"_s);
    QCOMPARE(check->findChild<QLabel*>(u"summen"_s)->text(),
        u"Top 5: – von 50\nTop 10: – von 96\nTop 20: – von 164"_s);
    button(check, u"kopieren"_s)->click();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"Die besten Züge\r\n"_s));
    QTest::keyClick(check, Qt::Key_Escape);
    QVERIFY(!check->isVisible());

    // Once SAU is removed, the list has no stray lines, so both popups must show the check with
    // the extra table hidden. The window is hidden after each pass so every trigger has to show it
    // again; the result list is left exactly as it was.
    m.Ergebnisliste.removeItem(m.Ergebnisliste.lines().indexOf(u"  6 SAU H8 - H10"_s));
    liste_aktualisieren(m);
    for (const QString& popup : {u"mnu_popup_1"_s, u"mnu_popup_2"_s}) {
        const QList<QAction*> items = m_shown->window.findChild<QMenu*>(popup)->actions();
        const auto item = std::find_if(items.begin(), items.end(),
            [](const QAction* action) { return action->text() == u"Top-Liste prüfen"_s; });
        QVERIFY2(item != items.end(), qPrintable(popup));
        (*item)->trigger();
        QVERIFY(check->isVisible());
        QVERIFY(!others->isVisible());
        check->hide();
    }
    QCOMPARE(m_shown->window.findChildren<TopListWindow*>().size(), 1);
    QCOMPARE(m.Ergebnisliste.lines(), QStringList{u" 10 HAUS H8 - H11"_s});
}

// QTEST_MAIN creates the application that widgets and the clipboard need. The moc include follows
// because this Q_OBJECT class is defined in the .cpp itself.
QTEST_MAIN(TestSideWindows)
#include "tst_sidewindows.moc"
