// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamewriter.h"
#include "game/recovery.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/filecontent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MessageBoxes::Answer)

class TestRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void withoutAFileStartUpAsksNothing();
    void changesAreWrittenAndANormalEndRemovesThem();
    void startUpOffersTheGame_data();
    void startUpOffersTheGame();
    void damagedFileIsRefusedAndRemoved();
    void nothingToRestoreIsNeverOffered_data();
    void nothingToRestoreIsNeverOffered();
    void twoCopiesKeepTheirOwnFiles();
    void failedWriteKeepsTheLastGoodCopy_data();
    void failedWriteKeepsTheLastGoodCopy();

private:
    // A run that ended without a normal end: the file holds a game with HAUS on H8..H11.
    QByteArray crashedRun();
    // Path of the recovery file under Spiele in this test's temporary program directory; every
    // test checks whether it exists and what it holds there.
    QString recoveryFile() const
    {
        return m_program->filePath(u"Spiele/(wiederherstellung).txt"_s);
    }

    // Replaced in init, so each test starts with an empty program directory, while every Run
    // within one test shares it and sees the files the earlier Runs left.
    std::unique_ptr<QTemporaryDir> m_program;
};

namespace {

// A start of the program in the given directory, the recovery question answered as given.
struct Run
{
    // The order matters: emptyGame is taken right after Form_Load, before start can restore
    // anything, and the answer is queued before start, so a recovery question asked during start
    // gets it.
    explicit Run(const QString& program, MessageBoxes::Answer answer = MessageBoxes::Answer::No)
    {
        Form_Load(m, program, {});
        emptyGame = gameFile(m);
        fake.answerNext(answer);
        recovery.start(m, fake.platform());
    }

    Murmex m;
    FakePlatform fake;
    Recovery recovery;
    // Game file of the freshly loaded board, taken before any restore; tests compare against it to
    // tell a refused or declined restore from a taken one.
    QByteArray emptyGame;
};

} // namespace

void TestRecovery::init()
{
    m_program = std::make_unique<QTemporaryDir>();
}

QByteArray TestRecovery::crashedRun()
{
    // The Run goes out of scope without recovery.end(), so the saved file stays behind as after a
    // crash; startUpOffersTheGame relies on the next start finding it.
    Run run(m_program->path());
    fixture::place(run.m, u"113H 114A 115U 116S"_s, fixture::lay);
    // Scored before saving; a restored copy of this game shows 10 in punkte.
    rechnen(run.m);
    run.recovery.save(run.m);
    // The exact saved bytes, so a restored board can be compared byte for byte.
    return contentOf(recoveryFile());
}

void TestRecovery::withoutAFileStartUpAsksNothing()
{
    // The default answer No is queued but never used, since no file means no question.
    Run run(m_program->path());
    QVERIFY(run.fake.questions().isEmpty());
    QCOMPARE(gameFile(run.m), run.emptyGame);
    QVERIFY(run.m.boardSaved);
    // Nothing changed, nothing to recover.
    run.recovery.save(run.m);
    QVERIFY(!QFile::exists(recoveryFile()));
}

void TestRecovery::changesAreWrittenAndANormalEndRemovesThem()
{
    Run run(m_program->path());
    fixture::lay(run.m, 113, u'H');
    // Each save rewrites the file with the whole current game, not only the newest tile, as the
    // comparison after the second tile shows.
    run.recovery.save(run.m);
    QCOMPARE(contentOf(recoveryFile()), gameFile(run.m));
    fixture::lay(run.m, 114, u'A');
    run.recovery.save(run.m);
    QCOMPARE(contentOf(recoveryFile()), gameFile(run.m));
    // end() is the normal end and removes the file.
    run.recovery.end();
    QVERIFY(!QFile::exists(recoveryFile()));
}

void TestRecovery::startUpOffersTheGame_data()
{
    using Answer = MessageBoxes::Answer;
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Yes") << Answer::Yes << true;
    // Cancel restores like Yes, so that pressing Escape cannot throw the game away.
    QTest::newRow("Escape loses nothing") << Answer::Cancel << true;
    QTest::newRow("No") << Answer::No << false;
}

void TestRecovery::startUpOffersTheGame()
{
    QFETCH(MessageBoxes::Answer, answer);
    QFETCH(bool, restored);
    // Written in the same program directory before the new start, so that start finds the file.
    const QByteArray crashed = crashedRun();
    // With an empty crashed the restored-or-empty comparison below would prove nothing.
    QVERIFY(!crashed.isEmpty());

    Run run(m_program->path(), answer);

    QCOMPARE(run.fake.questions().size(), 1);
    const FakePlatform::Question& question = run.fake.questions().first();
    QCOMPARE(question.title, u"A c h t u n g !!!"_s);
    QCOMPARE(question.text,
        u"Das Programm wurde nicht ordnungsgemäß beendet. Soll das zuletzt bearbeitete Spiel "
        "wiederhergestellt werden?"_s);
    QCOMPARE(question.icon, MessageBoxes::Icon::Question);
    QCOMPARE(gameFile(run.m), restored ? crashed : run.emptyGame);
    QCOMPARE(run.m.punkte.text(), restored ? u"10"_s : u"0"_s);
    // A restored game has no name and is not saved: closing asks as usual.
    QCOMPARE(run.m.boardSaved, !restored);
    // The title stays the base title, since a restored game has no name.
    QCOMPARE(run.m.title, title::base());
    // The file stays until the game changes, in case the program ends badly again.
    QCOMPARE(QFile::exists(recoveryFile()), restored);
}

void TestRecovery::damagedFileIsRefusedAndRemoved()
{
    QByteArray crashed = crashedRun();
    // Keeping only the first half, for example 200 bytes cut to 100, gives a file that cannot be
    // read as a game.
    crashed.truncate(crashed.size() / 2);
    QFile file(recoveryFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(crashed);
    file.close();

    // Yes is queued, yet the board stays empty: the damaged file is refused, reported once as
    // critical, and deleted so that no later start offers it.
    Run run(m_program->path(), MessageBoxes::Answer::Yes);
    QCOMPARE(gameFile(run.m), run.emptyGame);
    QCOMPARE(run.fake.messages().size(), 1);
    QCOMPARE(run.fake.messages().first().icon, MessageBoxes::Icon::Critical);
    QVERIFY(!QFile::exists(recoveryFile()));
}

void TestRecovery::nothingToRestoreIsNeverOffered_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty file") << u"empty"_s;
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("link to itself") << u"loop"_s;
}

// Neither at this start nor at the next, and the copy still keeps its game somewhere.
void TestRecovery::nothingToRestoreIsNeverOffered()
{
    QFETCH(QString, kind);
    // The Spiele folder must exist before the empty file, folder or link can be made at the
    // recovery path.
    QVERIFY(QDir(m_program->path()).mkpath(u"Spiele"_s));
    if (kind == u"empty")
        QVERIFY(QFile(recoveryFile()).open(QIODevice::WriteOnly));
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(recoveryFile()));
    else
        QVERIFY(QFile::link(recoveryFile(), recoveryFile()));

    // Two starts: the second shows that the first start left nothing behind that is then offered.
    for (int start = 0; start < 2; ++start) {
        Run run(m_program->path(), MessageBoxes::Answer::Yes);
        QVERIFY(run.fake.questions().isEmpty());
        QVERIFY(run.fake.messages().isEmpty());
        QCOMPARE(gameFile(run.m), run.emptyGame);
        fixture::lay(run.m, 113, u'H');
        run.recovery.save(run.m);
        // Read through recovery.path() rather than recoveryFile(), since with that name blocked
        // the game may be kept at another path.
        QCOMPARE(contentOf(run.recovery.path()), gameFile(run.m));
        run.recovery.end();
    }
}

// A second copy started while the first plays neither claims the first's game after a crash
// nor removes it when it ends.
void TestRecovery::twoCopiesKeepTheirOwnFiles()
{
    // The first copy never ends, so its file stays while the second copy runs.
    Run first(m_program->path());
    fixture::lay(first.m, 113, u'H');
    first.recovery.save(first.m);

    // No question is asked, although the first copy's file is there.
    Run second(m_program->path(), MessageBoxes::Answer::No);
    QVERIFY(second.fake.questions().isEmpty());
    QCOMPARE(gameFile(second.m), second.emptyGame);
    QVERIFY(second.recovery.path() != first.recovery.path());
    fixture::lay(second.m, 114, u'A');
    second.recovery.save(second.m);
    QCOMPARE(contentOf(second.recovery.path()), gameFile(second.m));
    second.recovery.end();

    // The second copy's end removes only its own file; the first one still holds the first copy's
    // game.
    QVERIFY(!QFile::exists(second.recovery.path()));
    QCOMPARE(contentOf(first.recovery.path()), gameFile(first.m));
}

void TestRecovery::failedWriteKeepsTheLastGoodCopy_data()
{
    QTest::addColumn<int>("stage");
    // Kept as int in the table, so the stage needs no metatype; the fault lambda compares int(at)
    // with it.
    QTest::newRow("making the file") << int(writefault::Stage::Create);
    QTest::newRow("writing") << int(writefault::Stage::Write);
    QTest::newRow("flushing to the disk") << int(writefault::Stage::Sync);
    QTest::newRow("closing") << int(writefault::Stage::Close);
    QTest::newRow("renaming") << int(writefault::Stage::Rename);
}

// A full disk while the game is kept: the file keeps the game written last, and the next save
// writes the game again rather than taking it for written.
void TestRecovery::failedWriteKeepsTheLastGoodCopy()
{
    QFETCH(int, stage);
    Run run(m_program->path());
    fixture::lay(run.m, 113, u'H');
    // WriteResult converts to bool; this first save must succeed so there is a good copy to keep.
    QVERIFY(run.recovery.save(run.m));
    const QByteArray lastGood = contentOf(recoveryFile());
    QCOMPARE(lastGood, gameFile(run.m));

    fixture::lay(run.m, 114, u'A');
    {
        // While fault is alive, every write stage asks it: ENOSPC at the chosen stage, 0 (no
        // fault) at all others, so for Rename every step before the rename succeeds.
        const writefault::Planted fault([stage](writefault::Stage at, const QString&) {
            return int(at) == stage ? ENOSPC : 0;
        });
        QCOMPARE(run.recovery.save(run.m).problem, WriteResult::Problem::NoSpace);
        QCOMPARE(contentOf(recoveryFile()), lastGood);
        // The second save tries again and fails again, so the failed save was not taken as
        // written.
        QCOMPARE(run.recovery.save(run.m).problem, WriteResult::Problem::NoSpace);
    }
    QCOMPARE(contentOf(recoveryFile()), lastGood);
    // Hidden files are listed too, so a half-written temporary file could not hide from the check;
    // lock files are dropped.
    QStringList left = QDir(m_program->filePath(u"Spiele"_s))
                           .entryList({u"*wiederherstellung*"_s}, QDir::Files | QDir::Hidden);
    left.removeIf([](const QString& name) { return name.endsWith(u".lock"_s); });
    // The game and its record, and no half-written file beside them.
    QCOMPARE(left, (QStringList{u"(wiederherstellung).gcg"_s, u"(wiederherstellung).txt"_s}));

    // The board has not changed since the failed saves, yet this save writes the newer game.
    QVERIFY(run.recovery.save(run.m));
    QCOMPARE(contentOf(recoveryFile()), gameFile(run.m));
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
