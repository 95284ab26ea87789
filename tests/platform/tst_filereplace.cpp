// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filereplace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Registered so the stage and problem columns can be filled and fetched.
Q_DECLARE_METATYPE(writefault::Stage)
Q_DECLARE_METATYPE(WriteResult::Problem)

// Replacing a file as a whole or not at all, and the reasons the player is told.
class TestFileReplace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writesANewFile();
    void replacesTheOldFile();
    void keepsThePermissions();
    void failingStageKeepsTheOldFile_data();
    void failingStageKeepsTheOldFile();
    void failingStageMakesNoFile();
    void faultIsPlantedForItsLifetime();
    void folderInTheWay();
    void missingFolder();
    void readOnlyFolder();
    void linkIsFollowed();
    void reasons_data();
    void reasons();

private:
    // Every name is resolved inside the temporary folder, which is new for each test.
    QString path(const QString& name = u"spiel.txt"_s) const { return m_dir->filePath(name); }
    QByteArray contentOf(const QString& name = u"spiel.txt"_s) const;
    void makeOld(const QByteArray& bytes = "alt\r\n") const;
    // Every name in the folder, hidden ones too: a new file left behind would show here.
    QStringList namesInTheFolder() const;

    // Replaced in init before each test function and each data row, so every test starts in an
    // empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileReplace::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
    // everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray TestFileReplace::contentOf(const QString& name) const
{
    QFile file(path(name));
    // "(missing)" makes an absent file differ from any expected content, the empty one included.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void TestFileReplace::makeOld(const QByteArray& bytes) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList TestFileReplace::namesInTheFolder() const
{
    return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TestFileReplace::writesANewFile()
{
    // With no old file the file is created; success shows both through ok() and through the bool
    // conversion, with systemError 0.
    const WriteResult result = replaceFile(path(), "neu\r\n");
    QVERIFY(result.ok());
    QVERIFY(bool(result));
    QCOMPARE(result.systemError, 0);
    QCOMPARE(contentOf(), QByteArray("neu\r\n"));
    // The target as the only name shows that no second file was left behind.
    QCOMPARE(namesInTheFolder(), QStringList{u"spiel.txt"_s});
}

void TestFileReplace::replacesTheOldFile()
{
    // An old file of 5000 bytes replaced by 5 and then by 0 bytes: no tail of the old content may
    // survive.
    makeOld(QByteArray(5000, 'x'));
    QVERIFY(replaceFile(path(), "neu\r\n").ok());
    QCOMPARE(contentOf(), QByteArray("neu\r\n"));
    QVERIFY(replaceFile(path(), QByteArray()).ok());
    QCOMPARE(contentOf(), QByteArray());
    QCOMPARE(namesInTheFolder(), QStringList{u"spiel.txt"_s});
}

void TestFileReplace::keepsThePermissions()
{
    makeOld();
    // Owner read and write plus group read, unlike what a fresh file usually gets, so finding it
    // again shows the old mode was carried over.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path(), permissions));
    QVERIFY(replaceFile(path(), "neu\r\n").ok());
    // Only the nine read, write and execute bits are compared; anything else QFile::permissions
    // reports is masked out.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    QCOMPARE(QFile::permissions(path()) & mode, permissions);
}

void TestFileReplace::failingStageKeepsTheOldFile_data()
{
    using Stage = writefault::Stage;
    using Problem = WriteResult::Problem;
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<int>("error");
    QTest::addColumn<Problem>("problem");
    // Five stages times six errors give 30 rows, each named "stage, error".
    const struct
    {
        const char* name;
        Stage stage;
    } stages[] = {{"create", Stage::Create}, {"write", Stage::Write}, {"sync", Stage::Sync},
        {"close", Stage::Close}, {"rename", Stage::Rename}};
    // ENOSPC and EDQUOT both count as NoSpace; EBUSY has no problem of its own and becomes Other.
    const struct
    {
        const char* name;
        int error;
        Problem problem;
    } errors[] = {{"disk full", ENOSPC, Problem::NoSpace}, {"quota", EDQUOT, Problem::NoSpace},
        {"no permission", EACCES, Problem::NoPermission}, {"read-only", EROFS, Problem::ReadOnly},
        {"disk error", EIO, Problem::DeviceError}, {"other", EBUSY, Problem::Other}};
    for (const auto& stage : stages)
        for (const auto& error : errors)
            QTest::addRow("%s, %s", stage.name, error.name)
                << stage.stage << error.error << error.problem;
}

// A full disk at any stage: the old file stays whole, nothing new is left beside it, and the
// reason comes back.
void TestFileReplace::failingStageKeepsTheOldFile()
{
    QFETCH(writefault::Stage, stage);
    QFETCH(int, error);
    QFETCH(WriteResult::Problem, problem);
    makeOld();
    int asked = 0;
    // The planted hook is asked at each stage with the target path and returns the error to fake
    // there, or 0 to let the stage go on; asked proves it was consulted at all.
    const writefault::Planted fault([&](writefault::Stage at, const QString& target) {
        ++asked;
        // QCOMPARE returns from the enclosing function on failure, which a lambda returning int
        // cannot do, so it sits in a void lambda that is called at once.
        [&] { QCOMPARE(target, path()); }();
        return at == stage ? error : 0;
    });
    // 20000 bytes, so the write stage has real data to write while the old file holds 5.
    const WriteResult result = replaceFile(path(), QByteArray(20000, 'n'));
    QVERIFY(!result);
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.systemError, error);
    QVERIFY(asked > 0);
    QCOMPARE(contentOf(), QByteArray("alt\r\n"));
    QCOMPARE(namesInTheFolder(), QStringList{u"spiel.txt"_s});
}

void TestFileReplace::failingStageMakesNoFile()
{
    // With no old file, a failed write must also leave no new file: the folder stays empty.
    const writefault::Planted fault([](writefault::Stage at, const QString&) {
        return at == writefault::Stage::Write ? ENOSPC : 0;
    });
    QCOMPARE(replaceFile(path(), "neu\r\n").problem, WriteResult::Problem::NoSpace);
    QVERIFY(namesInTheFolder().isEmpty());
}

void TestFileReplace::faultIsPlantedForItsLifetime()
{
    const auto failing = [](writefault::Stage, const QString&) { return ENOSPC; };
    {
        // Planted faults nest: while inner lives it overrides outer, after it ends outer applies
        // again, and after both end writes succeed, so only "danach" reaches the file.
        const writefault::Planted outer(failing);
        {
            const writefault::Planted inner([](writefault::Stage, const QString&) { return 0; });
            QVERIFY(replaceFile(path(), "innen").ok());
        }
        QVERIFY(!replaceFile(path(), "außen"));
    }
    QVERIFY(replaceFile(path(), "danach").ok());
    QCOMPARE(contentOf(), QByteArray("danach"));
}

void TestFileReplace::folderInTheWay()
{
    // A folder under the target's name; the replace must refuse it and leave the folder as it is.
    QVERIFY(QDir(m_dir->path()).mkdir(u"spiel.txt"_s));
    const WriteResult result = replaceFile(path(), "neu\r\n");
    QCOMPARE(result.problem, WriteResult::Problem::FolderInTheWay);
    QVERIFY(QFileInfo(path()).isDir());
    QCOMPARE(namesInTheFolder(), QStringList{u"spiel.txt"_s});
}

void TestFileReplace::missingFolder()
{
    QCOMPARE(
        replaceFile(path(u"fehlt/spiel.txt"_s), "neu").problem, WriteResult::Problem::NoFolder);
    // An empty path counts as a missing folder too.
    QCOMPARE(replaceFile(QString(), "neu").problem, WriteResult::Problem::NoFolder);
    QVERIFY(namesInTheFolder().isEmpty());
}

// Root may write anywhere; the planted faults stand in for it there.
void TestFileReplace::readOnlyFolder()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    makeOld();
    // The folder becomes read and enter only, so nothing can be made or renamed in it even though
    // the old file itself is still writable.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    const WriteResult result = replaceFile(path(), "neu\r\n");
    // Write permission is given back before any check, so a failing QCOMPARE cannot leave a folder
    // that QTemporaryDir is unable to remove.
    QVERIFY(QFile::setPermissions(
        m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(result.problem, WriteResult::Problem::NoPermission);
    QCOMPARE(contentOf(), QByteArray("alt\r\n"));
    QCOMPARE(namesInTheFolder(), QStringList{u"spiel.txt"_s});
}

void TestFileReplace::linkIsFollowed()
{
    makeOld();
    // verweis.txt is a link pointing to spiel.txt.
    QVERIFY(QFile::link(path(), path(u"verweis.txt"_s)));
    QVERIFY(replaceFile(path(u"verweis.txt"_s), "neu\r\n").ok());
    // The link stays a link, and the new content lands in the file it points to.
    QVERIFY(QFileInfo(path(u"verweis.txt"_s)).isSymLink());
    QCOMPARE(contentOf(), QByteArray("neu\r\n"));
}

void TestFileReplace::reasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no space") << ENOSPC << u"Auf dem Datenträger ist kein Platz mehr."_s;
    QTest::newRow("quota") << EDQUOT << u"Auf dem Datenträger ist kein Platz mehr."_s;
    QTest::newRow("no permission")
        << EACCES << u"Das Programm hat keine Berechtigung, dort zu schreiben."_s;
    QTest::newRow("not permitted")
        << EPERM << u"Das Programm hat keine Berechtigung, dort zu schreiben."_s;
    QTest::newRow("read-only") << EROFS << u"Der Datenträger ist schreibgeschützt."_s;
    QTest::newRow("folder") << EISDIR << u"Unter diesem Namen gibt es schon einen Ordner."_s;
    QTest::newRow("no folder") << ENOENT << u"Den Ordner gibt es nicht."_s;
    QTest::newRow("disk error") << EIO << u"Der Datenträger meldet einen Fehler beim Schreiben."_s;
    // Without a German text of its own, the system's words and number.
    QTest::newRow("other") << EBUSY
                           << u"Das System meldet: "_s + qt_error_string(EBUSY) + u" (Fehler "_s
            + QString::number(EBUSY) + u")."_s;
}

void TestFileReplace::reasons()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    // fromSystemError turns an error number into a problem and germanReason into text; 0 gives a
    // result that is ok, and a default result has no reason to show.
    QCOMPARE(germanReason(WriteResult::fromSystemError(error)), reason);
    QVERIFY(WriteResult::fromSystemError(0).ok());
    QVERIFY(germanReason(WriteResult{}).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
