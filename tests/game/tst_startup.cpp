// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/datadirectory.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "model/windowtitle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// These tests show where Form_Load puts the data directory and what the board looks like after a
// start. Each test makes its own temporary directories.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesTheDataDirectory();
    void laterStartNeverRestoresTheLastGame();
    void unusableProgramDirectoryFallsBack();
    void installedProgramKeepsItsGamesWithTheUser();
    void foundWhereStartUpPutsIt_data();
    void foundWhereStartUpPutsIt();
};

void TestStartup::firstStartCreatesTheDataDirectory()
{
    QTemporaryDir program;
    Murmex m;
    // It is set false first, so the check below shows that Form_Load itself marks the fresh board
    // as saved.
    m.boardSaved = false;
    Form_Load(m, program.path(), {});
    // With no installed layout and nothing in the way, "Spiele" is made directly in the program
    // directory.
    QCOMPARE(m.dataDirectory, program.filePath(u"Spiele"_s));
    QVERIFY(QDir(m.dataDirectory).exists());
    QCOMPARE(m.title, title::base());
    QVERIFY(m.bagHidden);
    QVERIFY(m.boardSaved);
    QCOMPARE(m.punkte.text(), u"0"_s);
    QCOMPARE(m.a[1].state, u"001 ___ M 1 3 ___"_s);
    QCOMPARE(m.a[113].state, u"113 ___ M 1 2 ___"_s);
    QCOMPARE(m.s[67].state, u"___ Q10 M _ _ 067"_s);
    QCOMPARE(m.s[67].picture, Picture::tile(67));
}

void TestStartup::laterStartNeverRestoresTheLastGame()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir(u"Spiele"_s));
    // A game file named "(aktuell).txt" with one tile placed is put in the data directory. After
    // the start, square 113 must still show no picture.
    QFile last(program.filePath(u"Spiele/(aktuell).txt"_s));
    QVERIFY(last.open(QIODevice::WriteOnly));
    last.write("113 A01 M 1 2 005\r\n");
    last.close();

    Murmex m;
    Form_Load(m, program.path(), {});
    QCOMPARE(m.dataDirectory, program.filePath(u"Spiele"_s));
    QVERIFY(!m.a[113].showsPicture());
}

// A file where "Spiele" should be: the program still starts, with the fallback location.
void TestStartup::unusableProgramDirectoryFallsBack()
{
    QTemporaryDir program;
    QTemporaryDir fallback;
    // An empty file named "Spiele" stops a directory of that name from being made in the program
    // directory.
    QFile blocker(program.filePath(u"Spiele"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Murmex m;
    Form_Load(m, program.path(), fallback.path());
    // The fallback location gets the same "Spiele" subfolder, and Form_Load creates it.
    QCOMPARE(m.dataDirectory, fallback.filePath(u"Spiele"_s));
    QVERIFY(QDir(m.dataDirectory).exists());
}

// Installed, the program never writes beside itself, even where it could (as root).
void TestStartup::installedProgramKeepsItsGamesWithTheUser()
{
    QTemporaryDir prefix;
    QTemporaryDir user;
    // A "bin" folder beside "share/murmex" under one prefix is the installed layout this test sets
    // up. The program directory passed is prefix/bin.
    QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s));
    QVERIFY(QDir(prefix.path()).mkpath(u"share/murmex"_s));

    Murmex m;
    Form_Load(m, prefix.filePath(u"bin"_s), user.path());
    QCOMPARE(m.dataDirectory, user.filePath(u"Spiele"_s));
    QVERIFY(QDir(m.dataDirectory).exists());
    // No "Spiele" appears next to "bin", even though the temporary prefix can be written.
    QVERIFY(!QDir(prefix.filePath(u"bin/Spiele"_s)).exists());
}

// A run that only reads the data directory finds the one start-up uses, and makes nothing.
void TestStartup::foundWhereStartUpPutsIt_data()
{
    // "installed" adds share/murmex, "blocked" puts a file at bin/Spiele, and "beside" says
    // whether the expected location is bin/Spiele or the user's "Spiele".
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("beside");
    QTest::newRow("a first start in the build folder") << false << false << true;
    QTest::newRow("a file where Spiele should be") << false << true << false;
    QTest::newRow("installed") << true << false << false;
}

void TestStartup::foundWhereStartUpPutsIt()
{
    QFETCH(bool, installed);
    QFETCH(bool, blocked);
    QFETCH(bool, beside);
    QTemporaryDir prefix;
    QTemporaryDir user;
    QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s));
    if (installed)
        QVERIFY(QDir(prefix.path()).mkpath(u"share/murmex"_s));
    const QString program = prefix.filePath(u"bin"_s);
    if (blocked) {
        // The QFile is closed when this block ends, but the empty file stays as the blocker.
        QFile blocker(program + u"/Spiele"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    // findDataDirectory only names the location; the next check shows it creates nothing.
    const QString found = findDataDirectory(program, user.path());
    QCOMPARE(found, beside ? program + u"/Spiele"_s : user.filePath(u"Spiele"_s));
    QVERIFY(!QDir(found).exists());
    Murmex m;
    Form_Load(m, program, user.path());
    // Form_Load must pick the same path, so a run that only reads and a run that starts agree.
    QCOMPARE(m.dataDirectory, found);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
