// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sequentialreader.h"
#include "platform/sequentialwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

class TestSequentialFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void roundTrip_data();
    void roundTrip();
    void numbers();
    void files();
    void unusableCodePageWritesNothing();
    void realWriteFailureKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

namespace {

// Dereferences readValue unchecked, relying on a value being there whenever atEnd is false.
QStringList readAll(SequentialReader& reader)
{
    QStringList values;
    while (!reader.atEnd())
        values.append(*reader.readValue());
    return values;
}

// The three ways to write a value, as the game file uses them.
using Write = void (*)(SequentialWriter&, const QString&);

void writeText(SequentialWriter& writer, const QString& value)
{
    writer.writeText(value);
}

void writeNumber(SequentialWriter& writer, const QString& value)
{
    // The row's value arrives as text, so "3" becomes the int 3 here.
    writer.writeNumber(value.toInt());
}

void writeQuoted(SequentialWriter& writer, const QString& value)
{
    writer.writeQuoted(value);
}

} // namespace

void TestSequentialFile::writing_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text as it is")
        << Write(writeText) << u"113 A01 M 1 2 005"_s << QByteArray("113 A01 M 1 2 005\r\n");
    // A number is written with a blank before and after it: 3 becomes " 3 " plus CR LF.
    QTest::newRow("number with blanks") << Write(writeNumber) << u"3"_s << QByteArray(" 3 \r\n");
    QTest::newRow("zero") << Write(writeNumber) << u"0"_s << QByteArray(" 0 \r\n");
    QTest::newRow("quoted") << Write(writeQuoted) << u" 23 HAUS H8 - H11"_s
                            << QByteArray("\" 23 HAUS H8 - H11\"\r\n");
    // Each umlaut takes a single byte, so six characters give six bytes plus CR LF.
    QTest::newRow("umlauts one byte each")
        << Write(writeText) << u"ÄÖÜäöü"_s << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\r\n");
}

void TestSequentialFile::writing()
{
    QFETCH(Write, write);
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    SequentialWriter writer;
    write(writer, value);
    QCOMPARE(writer.bytes(), bytes);
}

void TestSequentialFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("leading blanks skipped")
        << QByteArray("abc\r\n   def\r\n") << QStringList{u"abc"_s, u"def"_s};
    QTest::newRow("quotes dropped, blanks inside kept")
        << QByteArray("\"  7 HAUS H8 - H11\"\r\n") << QStringList{u"  7 HAUS H8 - H11"_s};
    QTest::newRow("comma ends a value")
        << QByteArray("ABC,DEF\r\n") << QStringList{u"ABC"_s, u"DEF"_s};
    QTest::newRow("comma inside quotes") << QByteArray("\"a,b\"\r\n") << QStringList{u"a,b"_s};
    // Everything after the closing quote up to the line end is dropped.
    QTest::newRow("text after the closing quote ignored")
        << QByteArray("\"a\"xyz\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty line") << QByteArray("a\r\n\r\nb\r\n")
                                << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("line feeds alone") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no line end at the end") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    // Without a closing quote the value runs to the end of the data, CR LF included.
    QTest::newRow("unclosed quote runs to the end")
        << QByteArray("\"abc\r\n") << QStringList{u"abc\r\n"_s};
    QTest::newRow("umlauts from single bytes")
        << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\r\n") << QStringList{u"ÄÖÜäöü"_s};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

// One value at a time until the end-of-file test says so; reading past it gives nothing.
void TestSequentialFile::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, values);
    SequentialReader reader(bytes);
    QCOMPARE(readAll(reader), values);
    QVERIFY(reader.atEnd());
    // Once at the end, further reads give no value at all, not an empty one.
    QVERIFY(!reader.readValue().has_value());
}

void TestSequentialFile::roundTrip_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::newRow("state strings") << QStringList{u"113 e00 M 1 2 101"_s, u"___ ___ M _ _ ___"_s};
    QTest::newRow("umlauts and blanks' letters")
        << QStringList{u"___ Ä06 M _ _ 098"_s, u"050 ö00 F 1 1 102"_s, u"ÜBER"_s};
}

void TestSequentialFile::roundTrip()
{
    QFETCH(QStringList, values);
    SequentialWriter writer;
    for (const QString& value : values)
        writer.writeText(value);
    SequentialReader reader(writer.bytes());
    QCOMPARE(readAll(reader), values);
    // writeText adds exactly CR LF per value and one byte per character: two 17-character strings
    // give 2 * 17 + 2 * 2 = 38 bytes.
    QCOMPARE(writer.bytes().size(), values.join(QString()).size() + 2 * values.size());
}

void TestSequentialFile::numbers()
{
    // "abc" is no number and gives nullopt, and so does reading past the end.
    SequentialReader reader(QByteArray(" 3 \r\n 0 \r\nabc\r\n"));
    QCOMPARE(reader.readNumber(), std::optional<int>(3));
    QCOMPARE(reader.readNumber(), std::optional<int>(0));
    QCOMPARE(reader.readNumber(), std::nullopt);
    QCOMPARE(reader.readNumber(), std::nullopt);
}

void TestSequentialFile::files()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spiel.txt"_s);
    // Opening a file that does not exist yet gives no reader.
    QVERIFY(!SequentialReader::open(path, 1024).has_value());

    SequentialWriter writer;
    writer.writeText(u"Ä"_s);
    QVERIFY(writer.saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xC4\r\n"));
    // The file is 3 bytes, Ä plus CR LF: a limit of 2 refuses it and 3 accepts it, so the limit is
    // inclusive.
    QVERIFY(!SequentialReader::open(path, 2).has_value()); // larger than allowed
    std::optional<SequentialReader> reader = SequentialReader::open(path, 3);
    QVERIFY(reader.has_value());
    QCOMPARE(reader->readValue(), std::optional<QString>(u"Ä"_s));

    // Saving into a folder that does not exist fails and converts to false.
    QVERIFY(!writer.saveTo(dir.filePath(u"missing/spiel.txt"_s)));
}

// A toolkit without the code page must not replace a game with an empty file.
void TestSequentialFile::unusableCodePageWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spiel.txt"_s);
    SequentialWriter old;
    old.writeText(u"alt"_s);
    QVERIFY(old.saveTo(path));

    SequentialWriter writer;
    writer.writeText(u"neu"_s);
    // An unknown code page is reported as NotEncodable before anything is written, so the old file
    // keeps its content.
    QCOMPARE(writer.saveTo(path, ansi::CodePage("no-such-code-page")).problem,
        WriteResult::Problem::NotEncodable);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("alt\r\n"));
}

namespace {

// Lowers the largest file the process may write, as a real limit of the system, for its
// lifetime; a write past it fails with EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // SIGXFSZ is ignored before the limit is lowered, so a write past it fails with an error
        // instead of ending the process; m_set records whether lowering worked.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// 500 lines of 17 characters plus CR LF make 9500 bytes, far beyond a limit of 100.
SequentialWriter largeGame()
{
    SequentialWriter writer;
    for (int i = 0; i < 500; ++i)
        writer.writeText(u"113 H02 F 1 1 034"_s);
    return writer;
}

} // namespace

// The system itself refuses the write, as a full disk does: the file written last stays
// whole, and nothing else is left in the folder.
void TestSequentialFile::realWriteFailureKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spiel.txt"_s);
    SequentialWriter old;
    old.writeText(u"alt"_s);
    QVERIFY(old.saveTo(path));

    WriteResult result;
    {
        // The limit lives only in this block, so it is lifted on leaving, even when QVERIFY
        // returns early.
        const FileSizeLimit limit(100);
        QVERIFY(limit.isSet());
        result = largeGame().saveTo(path);
    }
    QVERIFY(!result);
    // The system's refusal of a too-large write is reported as TooLarge.
    QCOMPARE(result.problem, WriteResult::Problem::TooLarge);
    QCOMPARE(contentOf(path), QByteArray("alt\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"spiel.txt"_s});
}

void TestSequentialFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("stage");
    // Stages travel as int, so no metatype is needed here; the hook compares int(at) back against
    // the row.
    QTest::newRow("making the file") << int(writefault::Stage::Create);
    QTest::newRow("writing") << int(writefault::Stage::Write);
    QTest::newRow("flushing to the disk") << int(writefault::Stage::Sync);
    QTest::newRow("closing") << int(writefault::Stage::Close);
    QTest::newRow("renaming") << int(writefault::Stage::Rename);
}

void TestSequentialFile::fullDiskKeepsTheOldFile()
{
    QFETCH(int, stage);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spiel.txt"_s);
    SequentialWriter old;
    old.writeText(u"alt"_s);
    QVERIFY(old.saveTo(path));

    const writefault::Planted fault(
        [stage](writefault::Stage at, const QString&) { return int(at) == stage ? ENOSPC : 0; });
    const WriteResult result = largeGame().saveTo(path);
    QCOMPARE(result.problem, WriteResult::Problem::NoSpace);
    // A faked full disk gives the same German text as a real one.
    QCOMPARE(germanReason(result), u"Auf dem Datenträger ist kein Platz mehr."_s);
    QCOMPARE(contentOf(path), QByteArray("alt\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"spiel.txt"_s});
}

QTEST_GUILESS_MAIN(TestSequentialFile)
#include "tst_sequentialfile.moc"
