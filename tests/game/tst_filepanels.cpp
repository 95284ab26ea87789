// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"
#include "game/datadirectory.h"
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "game/loadcommand.h"
#include "game/newgame.h"
#include "game/optionsfile.h"
#include "game/recovery.h"
#include "game/savecommands.h"
#include "game/shutdown.h"
#include "game/startup.h"
#include "game/suggestionsetting.h"
#include "game/trainingclock.h"
#include "game/wordchecksetting.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/startedgame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test drives the panels of a StartedGame through its click handlers, then checks three
// things: the files in the data directory, what the fake platform asked or reported, and the
// game's boardSaved flag, title and panel state.
class TestFilePanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saveAsRightAfterStartUp();
    void overwriting_data();
    void overwriting();
    void failedWriteChangesNothing();
    void emptyNameIsRefused();
    void loadPanelReadsWhereItShows();
    void savesGoToTheGamesOwnFile_data();
    void savesGoToTheGamesOwnFile();
    void quickSave();
    void saveShortcut_data();
    void saveShortcut();
    void unnamedGameIsNamedInThePanel_data();
    void unnamedGameIsNamedInThePanel();
    void failedQuickSaveIsReported();
    void fileClickAimsBothPanels_data();
    void fileClickAimsBothPanels();
    void driveChange_data();
    void driveChange();
    void onePanelAtATime();
    void listsGamesOnly();
    void ownFileNamesAreRefused_data();
    void ownFileNamesAreRefused();
    void ownFileNameIsNotQuickSaved_data();
    void ownFileNameIsNotQuickSaved();
    void ownFileNamesNameEveryFileTheProgramWrites();

private:
    // The game abc loaded from the data directory, which holds its file.
    void loadAbc();
    // The program started from a folder that holds a "partie.txt" of its own, and the game
    // saved as "partie" into the data directory; the folder is left again at the end.
    struct StartFolder
    {
        // Stands in as the process's working directory for the test; the QTemporaryDir deletes it
        // when StartFolder is destroyed.
        QTemporaryDir dir;
        // Captured when StartFolder is constructed, before savePartieFromAStartFolder moves the
        // process into dir.
        QString working = QDir::currentPath();
        // A destructor body runs before its members are destroyed, so the old working directory is
        // restored before dir deletes the folder.
        ~StartFolder() { QDir::setCurrent(working); }
    };
    // The caller must keep the returned object for the whole test; dropping it early restores the
    // working directory and deletes the folder that holds the competing partie.txt.
    std::unique_ptr<StartFolder> savePartieFromAStartFolder();
    // Joins with '/' without checking that the file exists, e.g. data("abc.txt") gives the data
    // directory followed by "/abc.txt".
    QString data(const QString& name) const { return m_game->m.dataDirectory + u'/' + name; }
    // The default bytes are what later checks compare against to prove that a file was left as it
    // was.
    void makeFile(const QString& name, const QByteArray& bytes = "alt\r\n") const;
    // Gives an empty array when the file cannot be opened, so a missing file never equals a
    // written game.
    QByteArray contentOf(const QString& name) const;
    // Returns a reference into the game's own panel array, so setText and the flags act on the
    // panels the handlers use.
    FilePanel& save() { return m_game->m.laden_speichern[kSavePanel]; }
    FilePanel& load() { return m_game->m.laden_speichern[kLoadPanel]; }

    std::unique_ptr<StartedGame> m_game;
    // Filled by loadAbc; unnamedGameIsNamedInThePanel uses it to show that abc.txt was not
    // rewritten.
    QByteArray m_abc; // what abc.txt held when it was loaded
};

void TestFilePanels::init()
{
    // QTest calls init before every test function and before each data row, so questions, answers
    // and files never carry over from an earlier case.
    m_game = std::make_unique<StartedGame>();
}

void TestFilePanels::makeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(data(name));
    // A short write counts as a failure too; qFatal stops the whole run, because a test without
    // its file would prove nothing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

QByteArray TestFilePanels::contentOf(const QString& name) const
{
    QFile file(data(name));
    // An unreadable file yields an empty QByteArray rather than a test failure, so callers can
    // compare contents directly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<TestFilePanels::StartFolder> TestFilePanels::savePartieFromAStartFolder()
{
    auto start = std::make_unique<StartFolder>();
    // Two copies of "partie.txt" come to exist: the start folder holds a real game under that
    // name, and setCurrent makes that folder the place a bare relative name would resolve to.
    if (!QFile::copy(QFINDTESTDATA("../data/spiel.txt"), start->dir.filePath(u"partie.txt"_s))
        || !QDir::setCurrent(start->dir.path()))
        qFatal("cannot set up the start folder");
    Murmex& m = m_game->m;
    // Called only after the working directory has changed, so the panels are set up while the
    // start folder is the current directory.
    setUpFilePanels(m);
    Command4_Click(m);
    save().Datei.setText(u"partie"_s);
    // Saving as "partie" into the data directory now leaves one file of that name in each folder,
    // and later checks tell them apart.
    speichern_Click(m, m_game->fake.platform());
    // Handing the folder back keeps it alive; letting it go here would undo the directory change
    // before the test runs.
    return start;
}

void TestFilePanels::loadAbc()
{
    // Records the bytes that loadFromDataDirectory returns for abc, so a later check can see
    // whether abc.txt changed.
    m_abc = m_game->loadFromDataDirectory(u"abc"_s);
}

// The label starts in the load panel's directory, still the process's own, and follows the
// data directory once a name is typed.
void TestFilePanels::saveAsRightAfterStartUp()
{
    Murmex& m = m_game->m;
    // Gives the data directory an entry, so the File list can be checked right after the panel
    // opens.
    makeFile(u"alt.txt"_s);
    Command4_Click(m);
    QVERIFY(save().shown);
    QCOMPARE(save().Dir.text(), m.dataDirectory);
    QVERIFY(save().File.contains(u"alt.txt"_s));
    QCOMPARE(save().Datei.text(), QString());
    // With nothing typed, the target is still built from the extension alone, which is
    // data(".txt").
    QCOMPARE(save().file_komplett, data(u".txt"_s));

    save().Datei.setText(u"test"_s);
    // Typing alone updates file_komplett; no click is needed.
    QCOMPARE(save().file_komplett, data(u"test.txt"_s));
    speichern_Click(m, m_game->fake.platform());
    // test.txt did not exist before, so saving asks nothing.
    QVERIFY(m_game->fake.questions().isEmpty());
    QCOMPARE(contentOf(u"test.txt"_s), gameFile(m));
    QVERIFY(!save().shown);
    QVERIFY(m.boardSaved);
    QCOMPARE(m.title, title::withGame(title::base(), u"test"_s));
    // The load panel takes over the saved name and its full path, which is where later quick saves
    // look for the game's own file.
    QCOMPARE(load().Datei.text(), u"test"_s);
    QCOMPARE(load().file_komplett, gamePath(load().Dir.text(), u"test"_s));
}

void TestFilePanels::overwriting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    // For "letztes_brett" the answer false is queued but never used, since that name is written
    // without a question.
    QTest::newRow("existing, Yes") << u"abc"_s << true << true << true;
    QTest::newRow("existing, No") << u"abc"_s << false << true << false;
    QTest::newRow("letztes_brett without asking") << u"letztes_brett"_s << false << false << true;
}

void TestFilePanels::overwriting()
{
    QFETCH(QString, name);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    Murmex& m = m_game->m;
    makeFile(name + u".txt");
    Command4_Click(m);
    save().Datei.setText(name);
    m_game->fake.answerNext(answer);
    speichern_Click(m, m_game->fake.platform());

    // At most one question is asked, and only when the row expects one.
    QCOMPARE(m_game->fake.questions().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_game->fake.questions().first().title, u"A c h t u n g !!!"_s);
        QCOMPARE(m_game->fake.questions().first().text,
            u"die Datei exisiert schon, soll sie überschrieben werden"_s);
        QCOMPARE(m_game->fake.questions().first().icon, MessageBoxes::Icon::None);
    }
    // When writing was declined, the file still holds makeFile's default bytes, so the comparison
    // is false exactly when nothing was written.
    QCOMPARE(contentOf(name + u".txt") == gameFile(m), written);
    // Declined: the panel stays open and the game is as unsaved and unnamed as before.
    QCOMPARE(save().shown, !written);
    QCOMPARE(m.boardSaved, written);
    QCOMPARE(load().Datei.text(), written ? name : QString());
    QCOMPARE(m.title, written ? title::withGame(title::base(), name) : title::base());
}

void TestFilePanels::failedWriteChangesNothing()
{
    Murmex& m = m_game->m;
    Command4_Click(m);
    // The subfolder "fehlt" does not exist, so opening the target fails.
    save().Datei.setText(u"fehlt/abc"_s);
    speichern_Click(m, m_game->fake.platform());
    QCOMPARE(m_game->fake.messages().size(), 1);
    // The message names the whole target: the data directory, the typed text including its slash,
    // and the appended ".txt".
    QVERIFY(m_game->fake.messages().first().text.contains(data(u"fehlt/abc.txt"_s)));
    QVERIFY(save().shown);
    QVERIFY(!m.boardSaved);
    QCOMPARE(m.title, title::base());
    QCOMPARE(load().Datei.text(), QString());
}

// After a save into the data directory from a start folder holding a file of that name, the
// load panel reads the file it shows, not the start folder's.
void TestFilePanels::loadPanelReadsWhereItShows()
{
    Murmex& m = m_game->m;
    const std::unique_ptr<StartFolder> start = savePartieFromAStartFolder();
    // Opened after the save, the load panel must point at the data directory copy, not at the bare
    // name that the working directory would resolve.
    l_Command_Click(m, m_game->fake.platform());
    QCOMPARE(load().Dir.text(), m.dataDirectory);
    QCOMPARE(load().file_komplett, data(u"partie.txt"_s));
}

void TestFilePanels::emptyNameIsRefused()
{
    Murmex& m = m_game->m;
    Command4_Click(m);
    // Text made only of spaces is refused just like an empty name.
    save().Datei.setText(u"  "_s);
    speichern_Click(m, m_game->fake.platform());
    QCOMPARE(m_game->fake.messages().size(), 1);
    QCOMPARE(m_game->fake.messages().first().text,
        u"Bitte zuerst einen Namen für das Spiel eingeben."_s);
    QVERIFY(save().shown);
    QVERIFY(!m.boardSaved);
    // Neither the data directory nor the working directory may receive a file named only by the
    // extension.
    QVERIFY(!QFile::exists(data(u".txt"_s)));
    QVERIFY(!QFile::exists(QDir::current().filePath(u".txt"_s)));
}

void TestFilePanels::savesGoToTheGamesOwnFile_data()
{
    QTest::addColumn<bool>("closing");
    QTest::newRow("Spiel speichern") << false;
    QTest::newRow("saved on closing") << true;
}

// Saved under a name into the data directory, then a file of the start folder's name clicked
// in the load panel and the panel closed: the saves still go to the game's own file, and the
// save panel shows its folder.
void TestFilePanels::savesGoToTheGamesOwnFile()
{
    QFETCH(bool, closing);
    Murmex& m = m_game->m;
    // andere.txt must exist, so the click in the load panel aims at a real file whose bytes can be
    // checked later.
    makeFile(u"andere.txt"_s);
    const std::unique_ptr<StartFolder> start = savePartieFromAStartFolder();
    l_Command_Click(m, m_game->fake.platform());
    // The click aims both panels at andere.txt, and the cancel closes the load panel without
    // loading anything.
    File_Click(m, kLoadPanel, u"andere.txt"_s);
    Abbruch_Click(m, kLoadPanel);

    // Laying a tile and clearing boardSaved gives the save something new to write, and makes
    // closing ask its question.
    fixture::lay(m, 114, u'A');
    m.boardSaved = false;
    if (closing) {
        m_game->fake.answerNext(true);
        // The queued yes answers the question asked on closing; a true result means the window may
        // close after the save.
        QVERIFY(Form_Unload(m, m_game->fake.platform(), QString()));
    } else {
        Command12_Click(m, m_game->fake.platform());
    }
    QVERIFY(m.boardSaved);
    QCOMPARE(contentOf(u"partie.txt"_s), gameFile(m));
    // The file last clicked in the load panel is untouched, even though the panels were aimed at
    // it.
    QCOMPARE(contentOf(u"andere.txt"_s), QByteArray("alt\r\n"));
    QFile theirs(start->dir.filePath(u"partie.txt"_s));
    QVERIFY(theirs.open(QIODevice::ReadOnly));
    // The start folder's partie.txt still holds the copied fixture, not the current game.
    QVERIFY(theirs.readAll() != gameFile(m));
    Command4_Click(m);
    QCOMPARE(save().Dir.text(), m.dataDirectory);
    QCOMPARE(save().file_komplett, data(u"partie.txt"_s));
}

// No panel and no question, even over an existing file; the title stays.
void TestFilePanels::saveShortcut_data()
{
    QTest::addColumn<bool>("quickSaveEnabled");
    QTest::newRow("quick save enabled: the file written") << true;
    QTest::newRow("quick save off: the panel") << false;
}

void TestFilePanels::saveShortcut()
{
    QFETCH(bool, quickSaveEnabled);
    Murmex& m = m_game->m;
    loadAbc();
    m.quickSaveEnabled = quickSaveEnabled;
    fixture::lay(m, 114, u'A');
    m.boardSaved = false;
    saveShortcut_Click(m, m_game->fake.platform());
    // With quick save off, the shortcut only opens the save panel, already filled with the game's
    // name.
    QCOMPARE(save().shown, !quickSaveEnabled);
    QCOMPARE(m.boardSaved, quickSaveEnabled);
    QCOMPARE(contentOf(u"abc.txt"_s) == gameFile(m), quickSaveEnabled);
    if (!quickSaveEnabled)
        QCOMPARE(save().Datei.text(), u"abc"_s);
}

void TestFilePanels::quickSave()
{
    Murmex& m = m_game->m;
    loadAbc();
    // Captured before the save, to show that a quick save leaves the title as it was.
    const QString title = m.title;
    // abc.txt already exists, yet the quick save neither asks nor reports anything.
    Command12_Click(m, m_game->fake.platform());
    QVERIFY(m_game->fake.questions().isEmpty());
    QVERIFY(m_game->fake.messages().isEmpty());
    QCOMPARE(contentOf(u"abc.txt"_s), gameFile(m));
    QVERIFY(!save().shown);
    QVERIFY(m.boardSaved);
    QCOMPARE(load().Datei.text(), u"abc"_s);
    QCOMPARE(m.title, title);
}

void TestFilePanels::unnamedGameIsNamedInThePanel_data()
{
    QTest::addColumn<bool>("newGameAfterAbc");
    QTest::newRow("never named") << false;
    QTest::newRow("Neues Spiel after loading abc") << true;
}

// A game without a name is never written to a file the player did not choose: the quick save
// opens the save panel, and a new game does not inherit the last game's name.
void TestFilePanels::unnamedGameIsNamedInThePanel()
{
    QFETCH(bool, newGameAfterAbc);
    Murmex& m = m_game->m;
    if (newGameAfterAbc) {
        loadAbc();
        // The game is marked saved before neu_Click, so the new game starts from a saved state,
        // and then a tile and a cleared boardSaved make it unsaved again.
        m.boardSaved = true;
        neu_Click(m, m_game->fake.platform());
        fixture::lay(m, 113, u'H');
        m.boardSaved = false;
    }
    // Neues Spiel has cleared the name taken from abc.
    QCOMPARE(load().Datei.text(), QString());
    Command12_Click(m, m_game->fake.platform());
    QVERIFY(save().shown);
    QCOMPARE(save().Datei.text(), QString());
    QVERIFY(!m.boardSaved);
    // Only the file that existed before is there; the unnamed game wrote nothing of its own.
    QCOMPARE(QDir(m.dataDirectory).entryList({u"*.txt"_s}, QDir::Files),
        newGameAfterAbc ? QStringList{u"abc.txt"_s} : QStringList());
    if (newGameAfterAbc)
        QCOMPARE(contentOf(u"abc.txt"_s), m_abc);
}

// Where the file should go stands a directory.
void TestFilePanels::failedQuickSaveIsReported()
{
    Murmex& m = m_game->m;
    loadAbc();
    // A directory now stands where the game's file belongs, so opening it for writing fails.
    QVERIFY(QFile::remove(data(u"abc.txt"_s)));
    QVERIFY(QDir(m.dataDirectory).mkdir(u"abc.txt"_s));
    Command12_Click(m, m_game->fake.platform());
    QCOMPARE(m_game->fake.messages().size(), 1);
    QVERIFY(m_game->fake.messages().first().text.contains(data(u"abc.txt"_s)));
    QVERIFY(!m.boardSaved);
}

void TestFilePanels::fileClickAimsBothPanels_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("game file") << u"abc.txt"_s << u"abc"_s;
    // The last four characters are cut off whatever they are: "notiz.md" has eight characters and
    // gives "noti".
    QTest::newRow("four characters go, whatever they are") << u"notiz.md"_s << u"noti"_s;
    // A name of four characters or fewer is kept whole, and ".txt" is still appended to both
    // targets.
    QTest::newRow("too short for an extension") << u"ab"_s << u"ab"_s;
}

void TestFilePanels::fileClickAimsBothPanels()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    Murmex& m = m_game->m;
    // The game is marked saved before the load panel opens.
    m.boardSaved = true;
    l_Command_Click(m, m_game->fake.platform());
    QVERIFY(load().shown);
    QCOMPARE(load().Dir.text(), m.dataDirectory);
    File_Click(m, kLoadPanel, fileName);
    QCOMPARE(load().Datei.text(), name);
    QCOMPARE(load().file_komplett, data(name + u".txt"));
    // A click in the load panel also sets the save panel's target.
    QCOMPARE(save().file_komplett, data(name + u".txt"));
}

void TestFilePanels::driveChange_data()
{
    QTest::addColumn<QString>("drive");
    QTest::addColumn<bool>("moves");
    QTest::newRow("the root goes to the current directory") << u"/"_s << true;
    QTest::newRow("a drive that cannot be read is ignored") << u"Z:"_s << false;
}

void TestFilePanels::driveChange()
{
    QFETCH(QString, drive);
    QFETCH(bool, moves);
    Murmex& m = m_game->m;
    Command4_Click(m);
    // "?" is set before moving to the data directory, so the row's drive text that follows is a
    // real change from what the field held.
    save().Drive.setText(u"?"_s);
    goToDirectory(m, kSavePanel, m.dataDirectory);
    save().Drive.setText(drive);
    // The root moves the panel to the current directory, while the unreadable "Z:" leaves it in
    // the data directory.
    QCOMPARE(save().Dir.text(), moves ? QDir::currentPath() : m.dataDirectory);
}

// Both lie at the same place: opening one hides the other, cancelling hides only itself.
void TestFilePanels::onePanelAtATime()
{
    Murmex& m = m_game->m;
    m.boardSaved = true;
    l_Command_Click(m, m_game->fake.platform());
    Command4_Click(m);
    QVERIFY(save().shown);
    QVERIFY(!load().shown);
    // Kept so the check after cancelling can show that the target survived.
    const QString target = save().file_komplett;
    Abbruch_Click(m, kSavePanel);
    QVERIFY(!save().shown);
    QCOMPARE(save().file_komplett, target);
    // Cancelling leaves boardSaved alone.
    QVERIFY(m.boardSaved);
}

// Games only, found again whatever their names; a game saved with an empty name by an earlier
// version is ".txt".
void TestFilePanels::listsGamesOnly()
{
    Murmex& m = m_game->m;
    // The names mix game files with the program's own files, other extensions, a capitalised
    // ".TXT" and names containing spaces, parentheses and an umlaut.
    for (const QString& name : {u".txt"_s, u"abc.txt"_s, u"abc.gcg"_s, u"optionen.ini"_s,
             u"mein_wörterbuch.txt"_s, u"(wiederherstellung).txt"_s, u"(wiederherstellung 2).gcg"_s,
             u"(wiederherstellung).lock"_s, u"notiz.TXT"_s, u"hilfe.pdf"_s, u"spielverlauf.pdf"_s,
             u"Zug 7.txt"_s})
        makeFile(name);
    goToDataDirectory(m, kLoadPanel);
    // Only lower-case ".txt" files count, and the program's own "(wiederherstellung).txt" and
    // "mein_wörterbuch.txt" are left out; the bare ".txt" is kept.
    QCOMPARE(load().File, (QStringList{u".txt"_s, u"abc.txt"_s, u"Zug 7.txt"_s}));
    goToDataDirectory(m, kSavePanel);
    QCOMPARE(save().File, load().File);
}

namespace {

// Each name from ownFileNames becomes a row as it stands; the extra rows type a different spelling
// that still means the same file.
void addOwnNameRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // as the program writes it
    for (const QString& name : ownFileNames())
        QTest::newRow(qPrintable(name)) << name << name;
    QTest::newRow("capitals") << u"(Wiederherstellung)"_s << u"(wiederherstellung)"_s;
    QTest::newRow("all capitals") << u"MEIN_WÖRTERBUCH"_s << u"mein_wörterbuch"_s;
    // U+0308 is the combining diaeresis, so "o" followed by it is the decomposed form of "ö" and
    // must be caught as well.
    QTest::newRow("umlaut composed of two") << u"mein_wo\u0308rterbuch"_s << u"mein_wörterbuch"_s;
}

QString ownNameMessage(const QString& name)
{
    // The name is inserted as typed, so the capitals rows expect their own spelling in the
    // message, not the file's.
    return u"Das Spiel kann nicht unter dem Namen „"_s + name
        + u"“ gespeichert werden: So heißt eine Datei, die das Programm selbst schreibt."
          u"\n\nBitte einen anderen Namen wählen."_s;
}

} // namespace

void TestFilePanels::ownFileNamesAreRefused_data()
{
    addOwnNameRows();
}

// Saved as "(wiederherstellung)", a game would be the recovery file and removed at the next
// normal end; the other names are overwritten or read by the program. The file stays as it
// was, the game unsaved, the panel open.
void TestFilePanels::ownFileNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    Murmex& m = m_game->m;
    // The file is created under the program's own spelling, not the typed one.
    makeFile(file + u".txt");
    Command4_Click(m);
    save().Datei.setText(name);
    // A yes is queued so that an overwrite question, if one were asked, would let the save go
    // through; the empty question list below shows that the refusal comes first.
    m_game->fake.answerNext(true);
    speichern_Click(m, m_game->fake.platform());

    QVERIFY(m_game->fake.questions().isEmpty());
    QCOMPARE(m_game->fake.messages().size(), 1);
    QCOMPARE(m_game->fake.messages().first().title, u"A c h t u n g !!!"_s);
    QCOMPARE(m_game->fake.messages().first().text, ownNameMessage(name));
    // The refusal uses the Critical icon, whereas the overwrite question uses none.
    QCOMPARE(m_game->fake.messages().first().icon, MessageBoxes::Icon::Critical);
    QCOMPARE(contentOf(file + u".txt"), QByteArray("alt\r\n"));
    // Hidden is included so that no extra file under the typed spelling can escape the listing;
    // the data directory still holds only the original.
    QCOMPARE(QDir(m.dataDirectory).entryList({u"*.txt"_s}, QDir::Files | QDir::Hidden),
        QStringList{file + u".txt"});
    QVERIFY(save().shown);
    QVERIFY(!m.boardSaved);
    QCOMPARE(load().Datei.text(), QString());
    QCOMPARE(m.title, title::base());
}

void TestFilePanels::ownFileNameIsNotQuickSaved_data()
{
    QTest::addColumn<bool>("closing");
    QTest::newRow("Spiel speichern") << false;
    QTest::newRow("closing the window") << true;
}

// The recovery file loaded as a game: "Spiel speichern" and the save on closing open the save
// panel instead of writing over it.
void TestFilePanels::ownFileNameIsNotQuickSaved()
{
    QFETCH(bool, closing);
    Murmex& m = m_game->m;
    // The loaded game takes the recovery file's name, as the next check confirms.
    const QByteArray loaded = m_game->loadFromDataDirectory(u"(wiederherstellung)"_s);
    QCOMPARE(load().Datei.text(), u"(wiederherstellung)"_s);
    if (closing) {
        m_game->fake.answerNext(true);
        // A fallback folder is passed to Form_Unload; a false result means the window stays open,
        // and no "(aktuell).txt" may appear under the fallback's "Spiele".
        QTemporaryDir fallback;
        QVERIFY(!Form_Unload(m, m_game->fake.platform(), fallback.path()));
        QVERIFY(!QFile::exists(fallback.filePath(u"Spiele/(aktuell).txt"_s)));
    } else {
        Command12_Click(m, m_game->fake.platform());
    }
    QCOMPARE(m_game->fake.messages().size(), 1);
    QCOMPARE(m_game->fake.messages().first().text, ownNameMessage(u"(wiederherstellung)"_s));
    // The recovery file still holds exactly what was loaded.
    QCOMPARE(contentOf(u"(wiederherstellung).txt"_s), loaded);
    QVERIFY(save().shown);
    QVERIFY(!m.boardSaved);
}

// The refused names follow the files: every file the program writes into "Spiele".
void TestFilePanels::ownFileNamesNameEveryFileTheProgramWrites()
{
    const Murmex& m = m_game->m;
    // The list names each file the program writes, whatever its extension.
    const QStringList written = {data(u"(wiederherstellung).txt"_s),
        data(u"(wiederherstellung 2).txt"_s), optionsFilePath(m), wordCheckFilePath(m),
        suggestionSettingPath(m), trainingClockPath(m), wordListPath(m.dataDirectory),
        gamePath(m.dataDirectory, u"(aktuell)"_s), data(u"hilfe.pdf"_s), data(u"hardcopy.pdf"_s),
        data(u"spielverlauf.pdf"_s)};
    for (const QString& path : written) {
        // completeBaseName drops only the last suffix, e.g. "(wiederherstellung 2).txt" gives
        // "(wiederherstellung 2)" and "hilfe.pdf" gives "hilfe"; gamePath then builds the path a
        // game typed under that name would take.
        const QString name = QFileInfo(path).completeBaseName();
        QVERIFY2(isOwnFile(gamePath(m.dataDirectory, name)), qPrintable(name));
    }
    QVERIFY(!isOwnFile(data(u"abc.txt"_s)));
    // Near misses such as a suffix outside the parentheses or an extra "_alt" are ordinary game
    // names.
    QVERIFY(!isOwnFile(data(u"(wiederherstellung)2.txt"_s)));
    QVERIFY(!isOwnFile(data(u"mein_wörterbuch_alt.txt"_s)));
}

QTEST_GUILESS_MAIN(TestFilePanels)
#include "tst_filepanels.moc"
