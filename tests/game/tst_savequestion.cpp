// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "game/loadcommand.h"
#include "game/newgame.h"
#include "game/savecommands.h"
#include "game/shutdown.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/startedgame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The three commands that may ask the save question before they run.
enum class Command { NewGame, End, Load };
// What the player does in the save panel that the question's Yes opened.
enum class InPanel { Cancel, DeclineOverwrite, FailedWrite, Save };
// Why no save can be written on closing.
enum class Blocked { FolderAndNoFallback, DiskFull };

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(InPanel)
Q_DECLARE_METATYPE(Blocked)
Q_DECLARE_METATYPE(MessageBoxes::Answer)

class TestSaveQuestion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstAnswer_data();
    void firstAnswer();
    void escapeCancelsTheCommand_data();
    void escapeCancelsTheCommand();
    void askedAgainUntilReallySaved_data();
    void askedAgainUntilReallySaved();
    void closingTheWindow_data();
    void closingTheWindow();
    void closingWhenNothingCanBeWritten_data();
    void closingWhenNothingCanBeWritten();

private:
    // True when the command was carried out.
    bool give(Command command);
    // Path of name in the data directory of the started game.
    QString data(const QString& name) const { return m_game->m.dataDirectory + u'/' + name; }

    // A new started game with its own fake platform for each test, made in init.
    std::unique_ptr<StartedGame> m_game;
};

void TestSaveQuestion::init()
{
    m_game = std::make_unique<StartedGame>();
}

// Each command shows being carried out differently: NewGame by square 113 showing no picture, End
// by Command7_Click's own result, Load by the load panel being open.
bool TestSaveQuestion::give(Command command)
{
    Murmex& m = m_game->m;
    switch (command) {
    case Command::NewGame:
        neu_Click(m, m_game->fake.platform());
        return !m.a[113].showsPicture();
    case Command::End:
        return Command7_Click(m, m_game->fake.platform());
    case Command::Load:
        l_Command_Click(m, m_game->fake.platform());
        return m.laden_speichern[kLoadPanel].shown;
    }
    // Reached only for a value outside the enum.
    return false;
}

// One row per command, each with the same situation.
template <typename... Values> void addCommandRows(const char* situation, const Values&... values)
{
    // The names become the front of the row names, for example "Ende, saved board".
    const struct
    {
        const char* name;
        Command command;
    } commands[] = {{"Neues Spiel", Command::NewGame}, {"Ende", Command::End},
        {"Spielstand laden", Command::Load}};
    for (const auto& entry : commands)
        ((QTest::addRow("%s, %s", entry.name, situation) << entry.command) << ... << values);
}

void TestSaveQuestion::firstAnswer_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("boardSaved");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("carriedOut");
    addCommandRows("saved board", true, false, true);
    addCommandRows("answered No", false, false, true);
    // Yes opens the save panel instead of running the command, so carriedOut is false.
    addCommandRows("answered Yes", false, true, false);
}

void TestSaveQuestion::firstAnswer()
{
    QFETCH(Command, command);
    QFETCH(bool, boardSaved);
    QFETCH(bool, answer);
    QFETCH(bool, carriedOut);
    Murmex& m = m_game->m;
    m.boardSaved = boardSaved;
    // Queued even for a saved board, where no question comes and the answer goes unused.
    m_game->fake.answerNext(answer);
    QCOMPARE(give(command), carriedOut);

    QCOMPARE(m_game->fake.questions().size(), boardSaved ? 0 : 1);
    if (!boardSaved) {
        const FakePlatform::Question& question = m_game->fake.questions().first();
        QCOMPARE(question.title, u"A C H T U N G !!!"_s);
        QCOMPARE(question.text, u"Sollte das derzeitige Brett noch gesichert werden?"_s);
        QCOMPARE(question.icon, MessageBoxes::Icon::Question);
    }
    // Yes opens the save panel, but the board is not saved by that.
    QCOMPARE(m.laden_speichern[kSavePanel].shown, answer);
    // No gives the board up and marks it saved; Yes leaves it unsaved until the panel really
    // writes.
    QCOMPARE(m.boardSaved, !answer);
    // No row writes a game file: Yes only opens the panel.
    QVERIFY(QDir(m.dataDirectory).entryList({u"*.txt"_s}, QDir::Files).isEmpty());
}

void TestSaveQuestion::escapeCancelsTheCommand_data()
{
    QTest::addColumn<Command>("command");
    // Only the command column; no situation values follow.
    addCommandRows("Escape");
}

// Escape or the close box on the save question: the game, the board and the panels stay.
void TestSaveQuestion::escapeCancelsTheCommand()
{
    QFETCH(Command, command);
    Murmex& m = m_game->m;
    const QByteArray before = gameFile(m);
    m_game->fake.answerNext(MessageBoxes::Answer::Cancel);
    // Cancel on the question stops the command, and the checks below show that nothing else
    // changed.
    QVERIFY(!give(command));
    QCOMPARE(m_game->fake.questions().size(), 1);
    QCOMPARE(gameFile(m), before);
    QVERIFY(!m.boardSaved);
    QVERIFY(!m.laden_speichern[kSavePanel].shown);
    QVERIFY(!m.laden_speichern[kLoadPanel].shown);
}

void TestSaveQuestion::askedAgainUntilReallySaved_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<InPanel>("inPanel");
    QTest::addColumn<bool>("askedAgain");
    addCommandRows("panel cancelled", InPanel::Cancel, true);
    addCommandRows("overwrite declined", InPanel::DeclineOverwrite, true);
    addCommandRows("write failed", InPanel::FailedWrite, true);
    addCommandRows("saved", InPanel::Save, false);
}

void TestSaveQuestion::askedAgainUntilReallySaved()
{
    QFETCH(Command, command);
    QFETCH(InPanel, inPanel);
    QFETCH(bool, askedAgain);
    Murmex& m = m_game->m;
    // An existing alt.txt, so saving as alt asks whether to overwrite it.
    QFile existing(data(u"alt.txt"_s));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Yes opens the save panel and stops the command, as firstAnswer shows.
    m_game->fake.answerNext(true);
    QVERIFY(!give(command));
    FilePanel& save = m.laden_speichern[kSavePanel];
    switch (inPanel) {
    case InPanel::Cancel:
        // Closes the save panel without writing.
        Abbruch_Click(m, kSavePanel);
        break;
    case InPanel::DeclineOverwrite:
        save.Datei.setText(u"alt"_s);
        // No to the overwrite question, so alt.txt is not written.
        m_game->fake.answerNext(false);
        speichern_Click(m, m_game->fake.platform());
        break;
    case InPanel::FailedWrite:
        // The folder fehlt is never created, so the write fails.
        save.Datei.setText(u"fehlt/neu"_s);
        speichern_Click(m, m_game->fake.platform());
        break;
    case InPanel::Save:
        save.Datei.setText(u"neu"_s);
        speichern_Click(m, m_game->fake.platform());
        break;
    }
    // Counted first, since the overwrite row has already asked a question in the panel.
    const qsizetype questionsBefore = m_game->fake.questions().size();
    // No, if asked, lets the command run; only a real save in the panel spares the second
    // question.
    m_game->fake.answerNext(false);
    QVERIFY(give(command));
    QCOMPARE(m_game->fake.questions().size() - questionsBefore, askedAgain ? 1 : 0);
}

void TestSaveQuestion::closingTheWindow_data()
{
    using Answer = MessageBoxes::Answer;
    QTest::addColumn<bool>("boardSaved");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<bool>("targetBlocked");
    QTest::addColumn<bool>("closes");
    // The rows: a saved board or No closes at once; Escape stays open; Yes with no name opens the
    // panel and stays; Yes after loading abc writes abc.txt and closes; with abc.txt blocked the
    // game goes to the rescue file in the fallback folder and the window still closes.
    QTest::addColumn<QString>("written"); // in the data directory, or "rescue"
    QTest::newRow("saved board") << true << Answer::Yes << QString() << false << true << QString();
    QTest::newRow("answered No") << false << Answer::No << QString() << false << true << QString();
    QTest::newRow("Escape") << false << Answer::Cancel << u"abc"_s << false << false << QString();
    QTest::newRow("Yes, no game name")
        << false << Answer::Yes << QString() << false << false << QString();
    QTest::newRow("Yes, after loading abc")
        << false << Answer::Yes << u"abc"_s << false << true << u"abc.txt"_s;
    QTest::newRow("Yes, file cannot be written")
        << false << Answer::Yes << u"abc"_s << true << true << u"rescue"_s;
}

void TestSaveQuestion::closingTheWindow()
{
    QFETCH(bool, boardSaved);
    QFETCH(MessageBoxes::Answer, answer);
    QFETCH(QString, gameName);
    QFETCH(bool, targetBlocked);
    QFETCH(bool, closes);
    QFETCH(QString, written);
    Murmex& m = m_game->m;
    QByteArray loaded;
    if (!gameName.isEmpty()) {
        // Keeps the loaded bytes for comparison, then lays a tile so the board differs from the
        // file.
        loaded = m_game->loadFromDataDirectory(gameName);
        fixture::lay(m, 114, u'A');
        if (targetBlocked) {
            // A folder named abc.txt replaces the file, so the game cannot be written under its
            // name.
            QVERIFY(QFile::remove(data(gameName + u".txt")));
            QVERIFY(QDir(m.dataDirectory).mkdir(gameName + u".txt"));
        }
    }
    // Set after loading and laying, since both may have changed it.
    m.boardSaved = boardSaved;
    // Passed to Form_Unload as the fallback; a rescue lands at Spiele/(aktuell).txt inside it.
    QTemporaryDir fallback;
    m_game->fake.answerNext(answer);
    QCOMPARE(Form_Unload(m, m_game->fake.platform(), fallback.path()), closes);

    QCOMPARE(m_game->fake.questions().size(), boardSaved ? 0 : 1);
    // A game without a name is named in the save panel, with the window still open.
    QCOMPARE(m.laden_speichern[kSavePanel].shown, !closes && answer == MessageBoxes::Answer::Yes);
    if (!closes)
        QVERIFY(!m.boardSaved);
    const QString rescue = fallback.filePath(u"Spiele/(aktuell).txt"_s);
    const QString path = written == u"rescue" ? rescue : data(written);
    // Nothing written: the data directory holds at most the loaded game, with its bytes unchanged,
    // and no rescue exists.
    if (written.isEmpty()) {
        const QStringList files = QDir(m.dataDirectory).entryList({u"*.txt"_s}, QDir::Files);
        QVERIFY(files.isEmpty() || files == QStringList{gameName + u".txt"});
        if (!gameName.isEmpty()) {
            QFile old(data(gameName + u".txt"));
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), loaded);
        }
        QVERIFY(!QFile::exists(rescue));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The written file holds the current game, including the A laid after loading.
    QCOMPARE(file.readAll(), gameFile(m));
    // Only the rescue is reported, with the place where the game is now.
    QCOMPARE(m_game->fake.messages().size(), targetBlocked ? 1 : 0);
    if (targetBlocked) {
        const QString told = m_game->fake.messages().first().text;
        QVERIFY(told.contains(rescue));
        QVERIFY(told.contains(u"Unter diesem Namen gibt es schon einen Ordner."_s));
        // The game is kept, if elsewhere: the recovery may end.
        QVERIFY(m.boardSaved);
    }
}

void TestSaveQuestion::closingWhenNothingCanBeWritten_data()
{
    using Answer = MessageBoxes::Answer;
    QTest::addColumn<Blocked>("blocked");
    QTest::addColumn<Answer>("endAnyway");
    QTest::addColumn<QString>("reason");
    const QString folder = u"Unter diesem Namen gibt es schon einen Ordner."_s;
    const QString full = u"Auf dem Datenträger ist kein Platz mehr."_s;
    QTest::newRow("a folder has the name, no fallback: stay")
        << Blocked::FolderAndNoFallback << Answer::No << folder;
    QTest::newRow("a folder has the name, no fallback: Escape stays")
        << Blocked::FolderAndNoFallback << Answer::Cancel << folder;
    QTest::newRow("a folder has the name, no fallback: end anyway")
        << Blocked::FolderAndNoFallback << Answer::Yes << folder;
    QTest::newRow("disk full: stay") << Blocked::DiskFull << Answer::No << full;
    QTest::newRow("disk full: end anyway") << Blocked::DiskFull << Answer::Yes << full;
}

// Every save fails: the window closes only on the player's word, default No, and the board
// stays unsaved either way, so that the session keeps the recovery file.
void TestSaveQuestion::closingWhenNothingCanBeWritten()
{
    QFETCH(Blocked, blocked);
    QFETCH(MessageBoxes::Answer, endAnyway);
    QFETCH(QString, reason);
    Murmex& m = m_game->m;
    m_game->loadFromDataDirectory(u"abc"_s);
    fixture::lay(m, 114, u'A');
    m.boardSaved = false;

    // In the folder case the fallback is the temporary file's path, which is a file, so no Spiele
    // folder can be made under it.
    QTemporaryDir fallbackDir;
    // A file where the fallback folder should be: no folder can be made there.
    QTemporaryFile fallbackFile;
    QVERIFY(fallbackFile.open());
    QString fallback = fallbackDir.path();
    std::optional<writefault::Planted> fault;
    if (blocked == Blocked::FolderAndNoFallback) {
        QVERIFY(QFile::remove(data(u"abc.txt"_s)));
        QVERIFY(QDir(m.dataDirectory).mkdir(u"abc.txt"_s));
        fallback = fallbackFile.fileName();
    } else {
        // Known bytes in abc.txt, so the check at the end can show the failed write left them
        // unchanged.
        QFile old(data(u"abc.txt"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt\r\n");
        old.close();
        // Every write in this test fails with ENOSPC at the Write stage; the optional plants the
        // fault only for DiskFull and keeps it until the test ends.
        fault.emplace([](writefault::Stage stage, const QString&) {
            return stage == writefault::Stage::Write ? ENOSPC : 0;
        });
    }
    // Taken before closing, to show the board is unchanged whatever the answer.
    const QByteArray game = gameFile(m);

    // Yes to the save question first, then endAnyway to the question that follows when saving
    // fails.
    m_game->fake.answerNext(true);
    m_game->fake.answerNext(endAnyway);
    const bool closes = Form_Unload(m, m_game->fake.platform(), fallback);

    QCOMPARE(closes, endAnyway == MessageBoxes::Answer::Yes);
    QCOMPARE(m_game->fake.questions().size(), 2);
    const FakePlatform::Question& question = m_game->fake.questions().at(1);
    QCOMPARE(question.title, u"A c h t u n g !!!"_s);
    // The end-anyway question defaults to No, so a hasty Enter keeps the window open.
    QVERIFY(question.defaultNo);
    QCOMPARE(question.icon, MessageBoxes::Icon::Critical);
    // The message names the intended file abc.txt and gives the reason, then asks whether to end
    // anyway.
    QVERIFY2(question.text.startsWith(u"Das Spiel konnte nicht unter\n"_s + data(u"abc.txt"_s)
                 + u"\ngespeichert werden: "_s + reason),
        qPrintable(question.text));
    QVERIFY(question.text.endsWith(
        u"\n\nSoll das Programm trotzdem beendet werden? Die Änderungen gehen dann verloren."_s));
    // With a full disk the fallback file is also tried and named, failing for the same reason;
    // with no fallback folder only a general line appears.
    if (blocked == Blocked::DiskFull)
        QVERIFY(question.text.contains(u"Auch eine Sicherung in\n"_s
            + fallbackDir.filePath(u"Spiele/(aktuell).txt"_s) + u"\nwar nicht möglich: "_s
            + reason));
    else
        QVERIFY(question.text.contains(
            u"Auch eine Sicherung im Ausweichverzeichnis war nicht möglich."_s));
    // Everything is told in the question; no separate message is shown.
    QVERIFY(m_game->fake.messages().isEmpty());
    // Unsaved, whatever the answer; staying opens the save panel for another name or folder.
    QVERIFY(!m.boardSaved);
    QCOMPARE(m.laden_speichern[kSavePanel].shown, !closes);
    QCOMPARE(gameFile(m), game);
    if (blocked == Blocked::DiskFull) {
        QFile old(data(u"abc.txt"_s));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The failed write left the old bytes and no rescue file behind.
        QCOMPARE(old.readAll(), QByteArray("alt\r\n"));
        QVERIFY(!QFile::exists(fallbackDir.filePath(u"Spiele/(aktuell).txt"_s)));
    } else {
        // The folder that blocked the name is still there.
        QVERIFY(QFileInfo(data(u"abc.txt"_s)).isDir());
    }
}

QTEST_GUILESS_MAIN(TestSaveQuestion)
#include "tst_savequestion.moc"
