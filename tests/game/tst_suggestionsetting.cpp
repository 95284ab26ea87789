// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/options.h"
#include "game/optionsfile.h"
#include "game/startup.h"
#include "game/suggestionsetting.h"
#include "model/murmex.h"
#include "support/fakeplatform.h"
#include "support/filecontent.h"
#include "support/settingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// suggestEachWordOnce is kept in its own file beside optionen.ini. It is written by
// optionen_Command1_Click and read back by the next Form_Load.
class TestSuggestionSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Off from the first start: F5 lists every placement, as it always did.
    void offWithoutAFile()
    {
        QTemporaryDir dir;
        Murmex m;
        Form_Load(m, dir.path(), dir.path());
        QVERIFY(!m.suggestEachWordOnce);
        // While nothing has been chosen, starting writes no setting file.
        QVERIFY(!QFile::exists(suggestionSettingPath(m)));
    }

    // "speichern" keeps the choice for the next start, and optionen.ini keeps exactly its
    // twelve option values.
    void keptFromRunToRunBesideTheOptions()
    {
        QTemporaryDir dir;
        // Holds optionen.ini as the first start wrote it, before the setting changes, for
        // byte-for-byte comparison afterwards.
        QByteArray options;
        {
            Murmex m;
            FakePlatform fake;
            Form_Load(m, dir.path(), dir.path());
            options = contentOf(optionsFilePath(m));
            m.suggestEachWordOnce = true;
            optionen_Command1_Click(m, fake.platform());
            QVERIFY(fake.messages().isEmpty());
            // The setting file holds a single line, "1" or "0", ended by CRLF.
            QCOMPARE(contentOf(suggestionSettingPath(m)), QByteArray("1\r\n"));
            // optionen.ini is unchanged byte for byte, so the setting is never added to it.
            QCOMPARE(contentOf(optionsFilePath(m)), options);
        }
        {
            Murmex m;
            FakePlatform fake;
            Form_Load(m, dir.path(), dir.path());
            QVERIFY(m.suggestEachWordOnce);
            m.suggestEachWordOnce = false;
            optionen_Command1_Click(m, fake.platform());
            QCOMPARE(contentOf(suggestionSettingPath(m)), QByteArray("0\r\n"));
        }
        Murmex m;
        Form_Load(m, dir.path(), dir.path());
        QVERIFY(!m.suggestEachWordOnce);
        QCOMPARE(contentOf(optionsFilePath(m)), options);
        // Twelve CRLF-ended lines, one per option value.
        QCOMPARE(options.count("\r\n"), 12);
        QCOMPARE(QFileInfo(suggestionSettingPath(m)).dir().path(),
            QFileInfo(optionsFilePath(m)).dir().path());
    }

    void onlyOneTurnsItOn_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        // Only "1\r\n" reads as on. Zero, empty content, the word "Wahr" and non-text bytes all
        // leave the setting off.
        QTest::newRow("one") << QByteArray("1\r\n") << true;
        QTest::newRow("zero") << QByteArray("0\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("Wahr is no value of this file") << QByteArray("Wahr\r\n") << false;
        QTest::newRow("garbage") << QByteArray("\xff\x00x", 3) << false;
    }
    void onlyOneTurnsItOn()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        QTemporaryDir dir;
        // Given the directory, the path function and the content, it returns a started model; a
        // null result fails the row at the check below.
        const std::unique_ptr<Murmex> again
            = startedWithSettingFile(dir.path(), suggestionSettingPath, content);
        QVERIFY(again);
        QCOMPARE(again->suggestEachWordOnce, on);
    }

    // The options file written, this one not: the player hears which file and why.
    void unwritableFileIsReported()
    {
        QTemporaryDir dir;
        Murmex m;
        FakePlatform fake;
        Form_Load(m, dir.path(), dir.path());
        // A directory at the setting file's path makes writing that file fail while optionen.ini
        // still writes.
        QVERIFY(QDir().mkdir(suggestionSettingPath(m)));
        // Choosing this option makes the first line of optionen.ini "1", which shows the options
        // file was written despite the failure.
        m.Option1.select(option::kMaximumTen);
        optionen_Command1_Click(m, fake.platform());
        QCOMPARE(contentOf(optionsFilePath(m)).left(3), QByteArray("1\r\n"));
        QCOMPARE(fake.messages().size(), 1);
        // The message gives the reason, a blank line, then the full path of the file that failed.
        QCOMPARE(fake.messages().first().text,
            u"Die Optionen konnten nicht gespeichert werden: Unter diesem Namen gibt es schon "
            "einen Ordner.\n\n"_s
                + suggestionSettingPath(m));
    }
};

QTEST_GUILESS_MAIN(TestSuggestionSetting)
#include "tst_suggestionsetting.moc"
