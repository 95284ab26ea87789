// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/optionsfile.h"
#include "game/startup.h"
#include "game/wordchecksetting.h"
#include "model/murmex.h"
#include "platform/filereplace.h"
#include "support/fakeplatform.h"
#include "support/filecontent.h"
#include "support/settingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// checkWords starts on, and each mnu_woerterpruefen_Click flips it. The choice is kept in its own
// file beside optionen.ini and read back by the next Form_Load.
class TestWordCheckSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onWithoutAFile()
    {
        QTemporaryDir dir;
        Murmex m;
        Form_Load(m, dir.path(), dir.path());
        QVERIFY(m.checkWords);
        // The default is not written until the menu is used.
        QVERIFY(!QFile::exists(wordCheckFilePath(m)));
    }

    // The choice outlives the run, and optionen.ini keeps exactly its option values.
    void keptFromRunToRunBesideTheOptions()
    {
        QTemporaryDir dir;
        QByteArray options;
        {
            Murmex m;
            FakePlatform fake;
            Form_Load(m, dir.path(), dir.path());
            // Snapshot of optionen.ini before the menu is used, compared later to show the option
            // file stays untouched.
            options = contentOf(optionsFilePath(m));
            // The click both flips the value and writes the file; no other save step follows.
            mnu_woerterpruefen_Click(m, fake.platform().messages);
            QVERIFY(!m.checkWords);
        }
        {
            Murmex m;
            FakePlatform fake;
            Form_Load(m, dir.path(), dir.path());
            QVERIFY(!m.checkWords);
            QCOMPARE(contentOf(optionsFilePath(m)), options);
            QCOMPARE(options.count("\r\n"), 12);
            mnu_woerterpruefen_Click(m, fake.platform().messages);
            QVERIFY(m.checkWords);
        }
        Murmex m;
        Form_Load(m, dir.path(), dir.path());
        QVERIFY(m.checkWords);
        QCOMPARE(QFileInfo(wordCheckFilePath(m)).dir().path(),
            QFileInfo(optionsFilePath(m)).dir().path());
    }

    void anythingButZeroLeavesItOn_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        // Only "0\r\n" turns the check off. Empty or non-text content leaves it on, the reverse of
        // the suggestion setting, where only "1" turns it on.
        QTest::newRow("zero") << QByteArray("0\r\n") << false;
        QTest::newRow("one") << QByteArray("1\r\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("garbage") << QByteArray("\xff\x00x", 3) << true;
    }
    void anythingButZeroLeavesItOn()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        QTemporaryDir dir;
        const std::unique_ptr<Murmex> again
            = startedWithSettingFile(dir.path(), wordCheckFilePath, content);
        QVERIFY(again);
        QCOMPARE(again->checkWords, on);
    }

    // Without a data directory the menu still turns the check off for this run.
    void withoutDataDirectoryForThisRun()
    {
        // A Murmex never passed to Form_Load has no data directory. The click still flips
        // checkWords and shows no message.
        Murmex m;
        FakePlatform fake;
        QVERIFY(m.checkWords);
        mnu_woerterpruefen_Click(m, fake.platform().messages);
        QVERIFY(!m.checkWords);
        QVERIFY(fake.messages().isEmpty());
    }

    // A full disk: the file keeps the choice written last, the new one lasts for this run, and
    // the player is told why.
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        Murmex m;
        FakePlatform fake;
        Form_Load(m, dir.path(), dir.path());
        mnu_woerterpruefen_Click(m, fake.platform().messages);
        // The first click turns the check off and writes "0".
        QCOMPARE(contentOf(wordCheckFilePath(m)), QByteArray("0\r\n"));
        {
            // While fault is alive, each write stage fails with ENOSPC and every other stage
            // returns 0. The inner block ends it before the file is read again.
            const writefault::Planted fault([](writefault::Stage stage, const QString&) {
                return stage == writefault::Stage::Write ? ENOSPC : 0;
            });
            // This click turns the check back on in memory, but writing "1" fails.
            mnu_woerterpruefen_Click(m, fake.platform().messages);
        }
        QVERIFY(m.checkWords);
        // The file still holds the earlier "0", so the failed write left the previous content
        // whole.
        QCOMPARE(contentOf(wordCheckFilePath(m)), QByteArray("0\r\n"));
        QCOMPARE(fake.messages().size(), 1);
        // A failed save is shown with the critical icon. The text gives the reason, the path and a
        // note that the choice holds only until the program ends.
        QCOMPARE(fake.messages().first().icon, MessageBoxes::Icon::Critical);
        QCOMPARE(fake.messages().first().text,
            u"Die Einstellung „Wörter prüfen“ konnte nicht gespeichert werden: Auf dem "
            "Datenträger ist kein Platz mehr.\n\n"_s
                + wordCheckFilePath(m) + u"\n\nSie gilt nur, bis das Programm endet."_s);
    }
};

QTEST_GUILESS_MAIN(TestWordCheckSetting)
#include "tst_wordchecksetting.moc"
