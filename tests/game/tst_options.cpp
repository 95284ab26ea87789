// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/options.h"
#include "game/optionsfile.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "platform/filereplace.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// Checks how Form_Load reads the options file Spiele/optionen.ini below the program directory, how
// Option1 selections take effect at once, and how optionen_Command1_Click writes the selections
// back or reports a failed write.
class TestOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartWritesTheDesignFile();
    void startUpReadsTheFile_data();
    void startUpReadsTheFile();
    void listOptionsRefreshAtOnce();
    void savingWritesTheSelections();
    void failedSaveIsReported();
    void fullDiskKeepsTheOldFile();
};

namespace {

// Twelve CRLF lines, one per Option1 button in order. Form_Load writes exactly this text on first
// start and shows the selections 010110101010, so line k holds button k's 1 or 0.
constexpr const char* kDesignFile = "0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n";

// "1" for each selected button, "0" for the others.
QString selections(const Murmex& m)
{
    QString text;
    for (int k = 0; k < m.Option1.count(); ++k)
        text += m.Option1.isSelected(k) ? u'1' : u'0';
    return text;
}

// A file that is missing or cannot be opened reads as an empty array.
QByteArray optionsFile(const QString& program)
{
    QFile file(QDir(program).filePath(u"Spiele/optionen.ini"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The fresh temporary directory has no Spiele folder and no file, so Form_Load creates the design
// file itself. Both the draw button and quick save start off.
void TestOptions::firstStartWritesTheDesignFile()
{
    QTemporaryDir program;
    Murmex m;
    Form_Load(m, program.path(), {});
    QCOMPARE(optionsFile(program.path()), QByteArray(kDesignFile));
    QCOMPARE(selections(m), u"010110101010"_s);
    QVERIFY(!m.drawButtonShown);
    QVERIFY(!m.quickSaveEnabled);
}

void TestOptions::startUpReadsTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("drawButtonShown");
    QTest::addColumn<bool>("quickSaveEnabled");
    QTest::newRow("design") << QByteArray(kDesignFile) << u"010110101010"_s << false << false;
    QTest::newRow("tenth line 1 enables the quick save")
        << QByteArray("0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n")
        << u"010110100110"_s << false << true;
    QTest::newRow("sixth line Wahr shows the draw button")
        << QByteArray("0\r\n1\r\n0\r\n1\r\n0\r\nWahr\r\n") << u"010101101010"_s << true << false;
    // True and the quoted "1" select, and False and Falsch deselect. That gives 1,0,1,0, and the
    // design values from the fifth button on make 101010101010.
    QTest::newRow("True and quoted 1 select, Falsch and False deselect")
        << QByteArray("True\r\nFalse\r\n\"1\"\r\nFalsch\r\n") << u"101010101010"_s << false
        << false;
    // Lowercase true, ja, and ja with leading spaces neither select nor deselect, so every button
    // keeps its design state.
    QTest::newRow("ja and true change nothing")
        << QByteArray("ja\r\ntrue\r\nja\r\ntrue\r\n  ja\r\ntrue\r\n") << u"010110101010"_s << false
        << false;
    // Only the first two values are read, both 0. Buttons 2 to 11 keep their design values
    // 0110101010.
    QTest::newRow("0 for both leaves a pair without selection")
        << QByteArray("0\r\n0\r\n") << u"000110101010"_s << false << false;
    // The fifth value 0 meets the design's sixth value 0, so buttons 4 and 5 both end up
    // unselected.
    QTest::newRow("five lines keep the rest as designed")
        << QByteArray("1\r\n0\r\n1\r\n0\r\n0\r\n") << u"101000101010"_s << false << false;
    QTest::newRow("empty file") << QByteArray() << u"010110101010"_s << false << false;
    QTest::newRow("values after the twelfth are ignored")
        << QByteArray("0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n")
        << u"010110101010"_s << false << false;
}

void TestOptions::startUpReadsTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, selected);
    QFETCH(bool, drawButtonShown);
    QFETCH(bool, quickSaveEnabled);
    QTemporaryDir program;
    // The folder must exist before the file can be created in it.
    QVERIFY(QDir(program.path()).mkdir(u"Spiele"_s));
    QFile stored(program.filePath(u"Spiele/optionen.ini"_s));
    QVERIFY(stored.open(QIODevice::WriteOnly));
    stored.write(file);
    stored.close();

    Murmex m;
    Form_Load(m, program.path(), {});
    QCOMPARE(selections(m), selected);
    QCOMPARE(m.drawButtonShown, drawButtonShown);
    QCOMPARE(m.quickSaveEnabled, quickSaveEnabled);
    // Reading never writes the file back.
    QCOMPARE(optionsFile(program.path()), file);
}

// "maximal 10 Wörter" cuts 15 results to 10 at once; the other button brings all back.
void TestOptions::listOptionsRefreshAtOnce()
{
    QTemporaryDir program;
    Murmex m;
    Form_Load(m, program.path(), {});
    // Fifteen result lines with scores 10 to 24. ergebnis_sortiert counts two rows beyond the
    // shown words, so ten words give 12 and all fifteen give 17.
    for (int score = 10; score < 25; ++score)
        m.Ergebnisliste.addItem(u' ' + QString::number(score) + u" HAUS H8 - H11");
    m.Option1.select(0);
    QCOMPARE(m.ergebnis_sortiert.count(), 10 + 2);
    m.Option1.select(1);
    QCOMPARE(m.ergebnis_sortiert.count(), 15 + 2);
    // Buttons 4 and 5 act as a pair. Selecting 5 shows the draw button at once, and selecting 4
    // hides it again without any save.
    m.Option1.select(5);
    QVERIFY(m.drawButtonShown);
    m.Option1.select(4);
    QVERIFY(!m.drawButtonShown);
}

void TestOptions::savingWritesTheSelections()
{
    QTemporaryDir program;
    FakePlatform fake;
    Murmex m;
    Form_Load(m, program.path(), {});
    // Selecting 9 deselects 8, and selecting 0 deselects 1. The design 010110101010 becomes
    // 100110100110, and the tenth value 1 is why the restarted game has quick save on.
    m.Option1.select(9);
    m.Option1.select(0);
    optionen_Command1_Click(m, fake.platform());
    QVERIFY(fake.messages().isEmpty());
    QCOMPARE(optionsFile(program.path()),
        QByteArray("1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n"));

    Murmex restarted;
    Form_Load(restarted, program.path(), {});
    QCOMPARE(selections(restarted), selections(m));
    QVERIFY(restarted.quickSaveEnabled);
}

void TestOptions::failedSaveIsReported()
{
    QTemporaryDir program;
    FakePlatform fake;
    Murmex m;
    Form_Load(m, program.path(), {});
    // Form_Load has just written the file, so it must be removed before a directory can take its
    // name and make the save fail.
    QVERIFY(QFile::remove(optionsFilePath(m)));
    QVERIFY(QDir().mkdir(optionsFilePath(m)));
    optionen_Command1_Click(m, fake.platform());
    QCOMPARE(fake.messages().size(), 1);
    QVERIFY(fake.messages().first().text.contains(optionsFilePath(m)));
    QVERIFY(
        fake.messages().first().text.contains(u"Unter diesem Namen gibt es schon einen Ordner."_s));
}

void TestOptions::fullDiskKeepsTheOldFile()
{
    QTemporaryDir program;
    FakePlatform fake;
    Murmex m;
    Form_Load(m, program.path(), {});
    const QByteArray old = optionsFile(program.path());
    QCOMPARE(old, QByteArray(kDesignFile));
    m.Option1.select(0);
    {
        // Every write stage passes except Sync, which fails with ENOSPC. The fault holds only
        // inside the braces, and the file afterwards still holds the design text, so the failed
        // save replaced nothing.
        const writefault::Planted fault([](writefault::Stage stage, const QString&) {
            return stage == writefault::Stage::Sync ? ENOSPC : 0;
        });
        optionen_Command1_Click(m, fake.platform());
    }
    QCOMPARE(optionsFile(program.path()), old);
    QCOMPARE(fake.messages().size(), 1);
    // The message gives the reason sentence, a blank line, and then the path.
    QCOMPARE(fake.messages().first().text,
        u"Die Optionen konnten nicht gespeichert werden: Auf dem Datenträger ist kein Platz "
        "mehr.\n\n"_s
            + optionsFilePath(m));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
