// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/filepanels.h"
#include "game/gamewriter.h"
#include "game/shutdown.h"
#include "game/startgamefile.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "support/fakeplatform.h"
#include "tiles/turncommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test builds a fresh Murmex and starts it against a temporary program directory. It then
// loads a game from a second temporary directory through loadGameAtStart, as a file named when the
// program starts would be.
class TestStartGameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void loadsTheGameAndTakesItsName_data();
    void loadsTheGameAndTakesItsName();
    void closingSavesToTheFileItCameFrom();
    void unloadableFileLeavesAnEmptyUnnamedGame_data();
    void unloadableFileLeavesAnEmptyUnnamedGame();

private:
    // Every test calls this before loadGameAtStart, so the data directory and the empty board
    // exist before the game file is read. The empty second argument gives no fallback location.
    void start(Murmex& m) const { Form_Load(m, m_program->path(), {}); }

    // Plays the program directory, so the data directory that Form_Load makes lands inside it.
    std::unique_ptr<QTemporaryDir> m_program;
    // Holds the game files, outside the program directory, so a test can tell a file's own folder
    // apart from the data directory.
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    // Collects the messages and questions the code shows and supplies the next answer. It is made
    // anew for each test, so no earlier message counts.
    std::unique_ptr<FakePlatform> m_fake;
};

void TestStartGameFile::init()
{
    // init runs before each test function and before each data row. Replacing the pointers removes
    // the previous temporary directories, so every row starts with empty ones.
    m_program = std::make_unique<QTemporaryDir>();
    m_elsewhere = std::make_unique<QTemporaryDir>();
    m_fake = std::make_unique<FakePlatform>();
}

void TestStartGameFile::loadsTheGameAndTakesItsName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("gameName");

    // Only a ".txt" ending is dropped for the name; the third row shows that any other ending
    // stays part of it.
    QTest::newRow("a game file") << u"partie.txt"_s << false << u"partie"_s;
    QTest::newRow("relative to the working directory") << u"partie.txt"_s << true << u"partie"_s;
    QTest::newRow("another ending is kept in the name")
        << u"partie.spiel"_s << false << u"partie.spiel"_s;
}

// As if picked in the load panel: on the board, named in the title, the current game.
void TestStartGameFile::loadsTheGameAndTakesItsName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, relative);
    QFETCH(QString, gameName);
    // The file always lies in m_elsewhere. The relative row passes only its name, so finding it
    // depends on the current directory.
    const QString path = m_elsewhere->filePath(fileName);
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/spiel.txt"), path));
    // The working directory is put back before any check. A failing QCOMPARE returns from the
    // test, and that would otherwise leave the directory changed for later tests.
    const QString working = QDir::currentPath();
    if (relative)
        QDir::setCurrent(m_elsewhere->path());

    Murmex m;
    start(m);
    loadGameAtStart(m, m_fake->platform(), relative ? fileName : path);
    QDir::setCurrent(working);

    QVERIFY(m_fake->messages().isEmpty());
    QCOMPARE(m.a[113].state, u"113 H02 F 1 1 034"_s);
    QCOMPARE(m.a[113].picture, Picture::tile(34));
    QCOMPARE(m.title, title::withGame(title::base(), gameName));
    QCOMPARE(m.laden_speichern[kLoadPanel].Datei.text(), gameName);
    // Even when only "partie.txt" was passed, the stored file is the absolute path, so a later
    // save does not depend on the working directory.
    QCOMPARE(m.gameFile, path);
    QCOMPARE(m.laden_speichern[kLoadPanel].Dir.text(), m_elsewhere->path());
    QCOMPARE(m.laden_speichern[kLoadPanel].file_komplett, path);
    // A game just loaded counts as saved.
    QVERIFY(m.boardSaved);
}

// A game of the same name in the data directory is another game and stays as it is.
void TestStartGameFile::closingSavesToTheFileItCameFrom()
{
    // The file sits in a subfolder under the same name, spiel.txt, as the copy placed in the data
    // directory below.
    QVERIFY(QDir(m_elsewhere->path()).mkdir(u"turnier"_s));
    const QString path = m_elsewhere->filePath(u"turnier/spiel.txt"_s);
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/spiel.txt"), path));
    Murmex m;
    start(m);
    // dataDirectory is known only after start, so the same-named copy is made between starting and
    // loading.
    const QString other = m.dataDirectory + u"/spiel.txt";
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/spiel.txt"), other));
    loadGameAtStart(m, m_fake->platform(), path);

    Command1_Click(m);
    // Marks the game unsaved and answers yes in advance to the question that closing may ask.
    m.boardSaved = false;
    m_fake->answerNext(true);
    QVERIFY(Form_Unload(m, m_fake->platform(), QString()));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // gameFile(m) gives the bytes written for the current model; the file the game came from must
    // hold exactly these.
    QCOMPARE(saved.readAll(), gameFile(m));
    QFile untouched(other);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    // The same-named copy in the data directory must differ. That shows the save went to the
    // loaded path and not to a name in the data directory.
    QVERIFY(untouched.readAll() != gameFile(m));
}

void TestStartGameFile::unloadableFileLeavesAnEmptyUnnamedGame_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");

    // Loading fails in three ways: no file at all, a file cut short after one board line, and a
    // folder under the file's name.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("ends before the score") << QByteArray("001 ___ M 1 3 ___\r\n") << false;
    QTest::newRow("a folder") << QByteArray() << true;
}

// The reader says why; closing then cannot save the empty game over the damaged file.
void TestStartGameFile::unloadableFileLeavesAnEmptyUnnamedGame()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    // In the folder row this path names a directory, so reading it as a game fails.
    const QString path = m_elsewhere->filePath(u"partie.txt"_s);
    if (folder)
        QVERIFY(QDir(m_elsewhere->path()).mkdir(u"partie.txt"_s));
    // Empty content writes nothing, which leaves the "missing" row without any file.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    Murmex m;
    start(m);
    loadGameAtStart(m, m_fake->platform(), path);

    QCOMPARE(m_fake->messages().size(), 1);
    QVERIFY(m_fake->messages().first().text.contains(path));
    QVERIFY(!m.a[113].showsPicture());
    QCOMPARE(m.title, title::base());
    QCOMPARE(m.laden_speichern[kLoadPanel].Datei.text(), QString());
    QVERIFY(m.gameFile.isEmpty());
    QCOMPARE(m.laden_speichern[kLoadPanel].file_komplett, QString());
    // The damaged file keeps its size, so the failed load wrote nothing over it. This is checked
    // only where a file was written.
    if (!content.isEmpty())
        QCOMPARE(QFile(path).size(), content.size());
}

QTEST_GUILESS_MAIN(TestStartGameFile)
#include "tst_startgamefile.moc"
