// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"
#include "game/gamewriter.h"
#include "game/session.h"
#include "model/move.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/filecontent.h"
#include "tiles/laymove.h"
#include "tiles/turncommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

class TestSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pressAndDropAreOneStep();
    void typedWordIsListedByEnter();
    void undoAndRedoPutTheCursorBack();
    void aQuickSecondClickTurnsTheCursor();
    void whatChangesNoGameIsNoStep();
    void computerTurnIsOneStep();
    void gameIsKeptASecondLaterUntilANormalEnd();
    void restoredGameWinsOverTheCommandLine();
    void unsavedEndKeepsTheRecoveryFile_data();
    void unsavedEndKeepsTheRecoveryFile();

private:
    // The letter of each rack slot in order; the tests expect eight slots, an empty one shown as
    // _.
    QString rackLetters() const
    {
        QString letters;
        for (const Cell& slot : m().bb)
            letters += state::letter(slot.state);
        return letters;
    }
    Murmex& m() const { return *m_m; }

    // Session and Woerterbuch are built on *m_m, so cleanup resets them in reverse order.
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<Murmex> m_m;
    std::unique_ptr<Woerterbuch> m_woerterbuch;
    FakePlatform m_fake;
    std::unique_ptr<Session> m_session;
};

// A started session without a window, HAUSENT on the rack.
void TestSession::init()
{
    // A fresh program directory per test, so recovery files never carry over between tests.
    m_program = std::make_unique<QTemporaryDir>();
    m_m = std::make_unique<Murmex>();
    m_woerterbuch = std::make_unique<Woerterbuch>(*m_m);
    // The program directory passed here is where the session keeps its recovery file, under
    // Spiele.
    m_session = std::make_unique<Session>(*m_m, *m_woerterbuch, m_program->path(), QString());
    // With no recovery file present, start asks nothing.
    m_session->start(m_fake.platform());
    int slot = 0;
    // Fills slots 0 to 6 with H, A, U, S, E, N, T; slot 7 stays empty.
    for (QChar letter : u"HAUSENT"_s)
        fixture::putOnRack(m(), slot++, letter);
}

void TestSession::cleanup()
{
    // The session goes first, since its end may still use the model and write or remove the
    // recovery file.
    m_session.reset();
    m_woerterbuch.reset();
    m_m.reset();
}

// Taking a tile up books it at once; the drop ends the same step.
void TestSession::pressAndDropAreOneStep()
{
    Session& session = *m_session;
    // press returns true when a tile was taken up.
    QVERIFY(session.press(CellRef::rack(0)));
    session.drop(CellRef::board(113), CellRef::rack(0));
    QCOMPARE(state::letter(m().a[113].state), u'H');
    QVERIFY(session.canUndo());

    session.undo();
    QVERIFY(!m().a[113].showsPicture());
    // One undo undoes both press and drop: H is back in slot 0.
    QCOMPARE(rackLetters(), u"HAUSENT_"_s);
    QVERIFY(!session.canUndo());
    session.redo();
    QCOMPARE(state::letter(m().a[113].state), u'H');
    QCOMPARE(m().punkte.text(), u"0"_s);
}

void TestSession::typedWordIsListedByEnter()
{
    Session& session = *m_session;
    session.click(CellRef::board(113), false);
    // A click puts the typing cursor on the square.
    QCOMPARE(session.typing().square(), 113);
    for (QChar letter : u"haus"_s)
        session.typeLetter(letter, false);
    QCOMPARE(m().punkte.text(), u"10"_s);
    // Four letters across move the cursor one square each: 113 to 117.
    QCOMPARE(session.typing().square(), 117);
    session.enter();
    // Enter lists the word with its score and squares; 113 to 116 are H8 to H11.
    QCOMPARE(m().Ergebnisliste.lines(), QStringList{u" 10 HAUS H8 - H11"_s});

    // Listing is a step of its own; each letter is one more.
    session.undo();
    QVERIFY(m().Ergebnisliste.lines().isEmpty());
    // Undoing the listing keeps the letters and their score; undoing once more takes S away, and
    // the score drops from 10 to 8.
    QCOMPARE(m().punkte.text(), u"10"_s);
    session.undo();
    QVERIFY(!m().a[116].showsPicture());
    QCOMPARE(m().punkte.text(), u"8"_s);
}

// After an undone letter the next one lands where the undone one had, in the same direction.
void TestSession::undoAndRedoPutTheCursorBack()
{
    Session& session = *m_session;
    session.click(CellRef::board(113), false);
    // The second click on the same square turns the cursor down.
    session.click(CellRef::board(113), false);
    QCOMPARE(session.typing().direction(), Typing::Direction::Down);
    session.typeLetter(u'h', false);
    session.typeLetter(u'a', false);
    // Down moves 15 squares a letter: h on 113, a on 128, cursor on 143.
    QCOMPARE(session.typing().square(), 143);

    session.undo();
    QCOMPARE(session.typing().square(), 128);
    session.undo();
    QCOMPARE(session.typing().square(), 113);
    QCOMPARE(session.typing().direction(), Typing::Direction::Down);
    // Redo brings back h only, so the cursor is on 128 and u lands there.
    session.redo();
    QCOMPARE(session.typing().square(), 128);
    session.typeLetter(u'u', false);
    QCOMPARE(state::letter(m().a[128].state), u'U');
    // The letters typed before the undo are still the ones backspace takes back.
    session.backspace();
    session.backspace();
    QVERIFY(!m().a[113].showsPicture());
    QCOMPARE(session.typing().square(), 113);
}

// The toolkit makes a quick second click a double-click.
void TestSession::aQuickSecondClickTurnsTheCursor()
{
    Session& session = *m_session;
    session.click(CellRef::board(113), false);
    // A quick second click arrives as a click and then a double-click; the pair ends with the
    // cursor down.
    session.doubleClick(CellRef::board(113));
    QCOMPARE(session.typing().direction(), Typing::Direction::Down);
    session.click(CellRef::board(113), false);
    // A second pair still ends down.
    session.doubleClick(CellRef::board(113));
    QCOMPARE(session.typing().direction(), Typing::Direction::Down);
    // Elsewhere a double-click leaves the cursor as it is.
    session.doubleClick(CellRef::board(50));
    QCOMPARE(session.typing().square(), 113);
    QCOMPARE(session.typing().direction(), Typing::Direction::Down);
}

void TestSession::whatChangesNoGameIsNoStep()
{
    Session& session = *m_session;
    // An empty act, cursor moves, removing the cursor and Enter with nothing to list leave no undo
    // step and ask nothing.
    session.act([] {});
    session.click(CellRef::board(113), false);
    session.moveCursor(Typing::Arrow::Down);
    QCOMPARE(session.typing().square(), 128);
    session.removeCursor();
    // Enter with no move to list.
    session.enter();
    QVERIFY(!session.canUndo());
    QVERIFY(m_fake.questions().isEmpty());
}

// What a computer player or a replayed record does: lay a whole move and fix it.
void TestSession::computerTurnIsOneStep()
{
    Session& session = *m_session;
    const Placement move{113, true, u"HAUS"_s, 10};
    // Everything done inside one act is a single step, so one undo puts back board and rack
    // together.
    session.act([&] {
        layMove(m(), m_fake.platform(), move);
        Command3_Click(m(), m_fake.platform());
    });
    for (int i = 0; i < move.length(); ++i)
        QVERIFY(state::isFixed(m().a[move.squareAt(i)].state));
    // The four letters of HAUS have left the rack.
    QCOMPARE(rackLetters(), u"____ENT_"_s);

    session.undo();
    QCOMPARE(rackLetters(), u"HAUSENT_"_s);
    QVERIFY(!m().a[113].showsPicture());
    QVERIFY(!session.canUndo());
}

void TestSession::gameIsKeptASecondLaterUntilANormalEnd()
{
    const QString recoveryFile = m_program->filePath(u"Spiele/(wiederherstellung).txt"_s);
    m_session->press(CellRef::rack(0));
    m_session->drop(CellRef::board(113), CellRef::rack(0));
    QVERIFY(!QFile::exists(recoveryFile));
    // Waits up to five seconds for the delayed write.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryFile), 5000);
    // Saved, or given up by the save question's No: the board counts as saved.
    m().boardSaved = true;
    m_session.reset();
    QVERIFY(!QFile::exists(recoveryFile));
}

// Loading the named file would throw away the one game the player has not saved.
void TestSession::restoredGameWinsOverTheCommandLine()
{
    const QString recoveryFile = m_program->filePath(u"Spiele/(wiederherstellung).txt"_s);
    // What a crashed run leaves behind.
    m_session.reset();
    fixture::lay(m(), 113, u'H');
    QVERIFY(writeGame(m(), recoveryFile));
    const QByteArray crashed = gameFile(m());
    const QString named = m_program->filePath(u"partie.txt"_s);
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/spiel.txt"), named));

    m_m = std::make_unique<Murmex>();
    m_woerterbuch = std::make_unique<Woerterbuch>(*m_m);
    m_session = std::make_unique<Session>(*m_m, *m_woerterbuch, m_program->path(), QString());
    FakePlatform fake;
    fake.answerNext(true);
    // Yes takes the restore offered at start, before the named file is asked for.
    m_session->start(fake.platform());
    // Asked after the restore, the named file is not loaded; a message says so and names it.
    m_session->loadAtStart(named);

    QCOMPARE(gameFile(m()), crashed);
    QCOMPARE(fake.messages().size(), 1);
    QVERIFY(fake.messages().first().text.contains(u"wiederhergestellt"_s));
    QVERIFY(fake.messages().first().text.contains(named));
    // The restored game has no name.
    QVERIFY(m().gameFile.isEmpty());
    m_session->noteChange();
    // Longer than the one-second delay, so the noted change has been kept by now.
    QTest::qWait(1500);
    QFile kept(recoveryFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file holds the restored game, not the named file's.
    QCOMPARE(kept.readAll(), crashed);
    m_session.reset();
}

void TestSession::unsavedEndKeepsTheRecoveryFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("kept once more at the end") << false;
    QTest::newRow("disk full at the end: the last good copy") << true;
}

// The player ended anyway after every save had failed: the board is still unsaved. The
// recovery file stays for the next start, which offers it.
void TestSession::unsavedEndKeepsTheRecoveryFile()
{
    QFETCH(bool, diskFull);
    const QString recoveryFile = m_program->filePath(u"Spiele/(wiederherstellung).txt"_s);
    m_session->press(CellRef::rack(0));
    m_session->drop(CellRef::board(113), CellRef::rack(0));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryFile), 5000);
    const QByteArray lastGood = contentOf(recoveryFile);
    m_session->press(CellRef::rack(1));
    m_session->drop(CellRef::board(114), CellRef::rack(1));
    // The second drop is not kept yet when the session ends just after it.
    QVERIFY(!m().boardSaved);
    {
        std::optional<writefault::Planted> fault;
        // Every stage of every write fails with ENOSPC while the fault lives, which covers the
        // session's end.
        if (diskFull)
            fault.emplace([](writefault::Stage, const QString&) { return ENOSPC; });
        m_session.reset();
    }
    QVERIFY(QFile::exists(recoveryFile));
    // Without a fault the end keeps the game once more, with both tiles; with the disk full the
    // file still holds only the first.
    QCOMPARE(contentOf(recoveryFile) == lastGood, diskFull);

    Murmex next;
    Woerterbuch woerterbuch(next);
    FakePlatform fake;
    fake.answerNext(true);
    {
        Session restarted(next, woerterbuch, m_program->path(), QString());
        restarted.start(fake.platform());
        QCOMPARE(fake.questions().size(), 1);
        QVERIFY(fake.questions().first().text.contains(u"wiederhergestellt"_s));
        QVERIFY(next.a[113].showsPicture());
        // Square 114 comes back only when the final keep succeeded.
        QCOMPARE(next.a[114].showsPicture(), !diskFull);
        // A saved board lets the restarted session's end remove the file.
        next.boardSaved = true;
    }
    QVERIFY(!QFile::exists(recoveryFile));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
