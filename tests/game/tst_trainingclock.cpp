// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/options.h"
#include "game/startup.h"
#include "game/trainingclock.h"
#include "model/murmex.h"
#include "support/fakeplatform.h"
#include "support/filecontent.h"
#include "support/settingfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// trainingSeconds starts at 180. optionen_Command1_Click writes it to its own file as a decimal
// line, and the next Form_Load reads it back.
class TestTrainingClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three minutes from the first start; "speichern" keeps another time for the next.
    void keptFromRunToRun()
    {
        QTemporaryDir dir;
        {
            Murmex m;
            FakePlatform fake;
            Form_Load(m, dir.path(), dir.path());
            QCOMPARE(m.trainingSeconds, 180);
            // The default is not written to disk until it is saved.
            QVERIFY(!QFile::exists(trainingClockPath(m)));
            m.trainingSeconds = 5 * 60;
            optionen_Command1_Click(m, fake.platform());
            QVERIFY(fake.messages().isEmpty());
            // Five minutes is stored as seconds: 5 * 60 gives "300\r\n".
            QCOMPARE(contentOf(trainingClockPath(m)), QByteArray("300\r\n"));
        }
        Murmex m;
        Form_Load(m, dir.path(), dir.path());
        QCOMPARE(m.trainingSeconds, 300);
    }

    void onlyASaneTimeIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("seconds");
        // The rows bound what is read: 3 and 3600 are taken, while 3601, 0, -5, a word and empty
        // content all fall back to 180.
        QTest::newRow("seconds, for a test") << QByteArray("3\r\n") << 3;
        QTest::newRow("an hour") << QByteArray("3600\r\n") << 3600;
        QTest::newRow("more than an hour") << QByteArray("3601\r\n") << 180;
        QTest::newRow("no time") << QByteArray("0\r\n") << 180;
        QTest::newRow("negative") << QByteArray("-5\r\n") << 180;
        QTest::newRow("minutes in words") << QByteArray("drei\r\n") << 180;
        QTest::newRow("empty") << QByteArray() << 180;
    }
    void onlyASaneTimeIsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, seconds);
        QTemporaryDir dir;
        const std::unique_ptr<Murmex> again
            = startedWithSettingFile(dir.path(), trainingClockPath, content);
        QVERIFY(again);
        QCOMPARE(again->trainingSeconds, seconds);
    }
};

QTEST_GUILESS_MAIN(TestTrainingClock)
#include "tst_trainingclock.moc"
