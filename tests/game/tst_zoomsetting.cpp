// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/startup.h"
#include "game/zoomsetting.h"
#include "model/murmex.h"
#include "support/filecontent.h"
#include "support/settingfile.h"

#include <QTemporaryDir>
#include <QTest>

// Checks the zoom percent of a Murmex: Form_Load reads it from its setting file, writeZoomSetting
// writes it back, zoomedIn and zoomedOut step it, and largestZoomThatFits picks a starting step
// for a given screen space.
class TestZoomSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Unset at the first start, so that the window picks one; the step written is the next
    // start's.
    void keptFromRunToRun()
    {
        // The same temporary directory is passed as both paths to Form_Load, so the second Murmex
        // below reads the file that the first one wrote before going out of scope.
        QTemporaryDir dir;
        {
            Murmex m;
            Form_Load(m, dir.path(), dir.path());
            // With no setting file in the fresh directory the percent stays nullopt, and no step
            // is forced.
            QCOMPARE(m.zoomPercent, std::nullopt);
            m.zoomPercent = 175;
            QVERIFY(writeZoomSetting(m).ok());
            // The file holds the number followed by CRLF: 175 is written as the five bytes
            // "175\r\n".
            QCOMPARE(contentOf(zoomSettingPath(m)), QByteArray("175\r\n"));
        }
        Murmex m;
        Form_Load(m, dir.path(), dir.path());
        QCOMPARE(m.zoomPercent, 175);
    }

    void onlyAStepIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<int>>("percent");
        QTest::newRow("the smallest") << QByteArray("100\r\n") << std::optional(100);
        QTest::newRow("the largest") << QByteArray("200\r\n") << std::optional(200);
        // Only the steps are accepted, and they run 25 apart from 100 to 200, as the step rows
        // show. 130 lies between 125 and 150, so it reads as no percent rather than being rounded.
        QTest::newRow("between steps") << QByteArray("130\r\n") << std::optional<int>();
        QTest::newRow("too large") << QByteArray("400\r\n") << std::optional<int>();
        QTest::newRow("a word") << QByteArray("groß\r\n") << std::optional<int>();
        // An empty file also gives nullopt, the same as a file that is missing.
        QTest::newRow("empty") << QByteArray() << std::optional<int>();
    }
    void onlyAStepIsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<int>, percent);
        QTemporaryDir dir;
        const std::unique_ptr<Murmex> again
            = startedWithSettingFile(dir.path(), zoomSettingPath, content);
        // Checks that a Murmex was returned before its zoomPercent is read; otherwise the next
        // line would dereference null.
        QVERIFY(again);
        QCOMPARE(again->zoomPercent, percent);
    }

    void stepsGoUpAndDownAndStop_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // Zooming out from 100 stays at 100, and zooming in from 200 stays at 200 in the last row.
        // Both ends are clamped, not wrapped around.
        QTest::newRow("100") << 100 << 125 << 100;
        QTest::newRow("150") << 150 << 175 << 125;
        QTest::newRow("200") << 200 << 200 << 175;
    }
    void stepsGoUpAndDownAndStop()
    {
        QFETCH(int, percent);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(zoomedIn(percent), in);
        QCOMPARE(zoomedOut(percent), out);
    }

    // The window of 773 x 707 pixels and a menu bar of 20 at 100 %.
    void theLargestStepThatFitsIsPicked_data()
    {
        QTest::addColumn<QSize>("space");
        QTest::addColumn<int>("percent");
        // Only the height decides this row. Step 125 gives 966 x 909, which fits 1050; step 150
        // gives 1160 x 1091, which does not.
        QTest::newRow("1920 x 1080") << QSize(1920, 1050) << 125;
        QTest::newRow("1600 x 1200") << QSize(1600, 1170) << 150;
        QTest::newRow("exactly 200 %") << QSize(1546, 1454) << 200;
        // One pixel less height than the 1454 that step 200 needs leaves 175 (1353 x 1272) as the
        // largest fit.
        QTest::newRow("a pixel short of 200 %") << QSize(1546, 1453) << 175;
        // Even step 100 (773 x 727) is too large for 640 x 480, yet 100 is expected: the smallest
        // step is returned when none fits.
        QTest::newRow("too small for any") << QSize(640, 480) << 100;
    }
    void theLargestStepThatFitsIsPicked()
    {
        QFETCH(QSize, space);
        QFETCH(int, percent);
        // Adds the 20-pixel menu bar to the 707-pixel window height and scales by the step, with
        // Qt's rounding of QSize by a real factor. For example, step 200 gives 1546 x 1454, which
        // is exactly the "exactly 200 %" space.
        const auto windowAt = [](int step) { return QSize(773, 707 + 20) * step / 100; };
        QCOMPARE(largestZoomThatFits(space, windowAt), percent);
    }
};

// No GUI application object is needed, since only settings, arithmetic and QSize are used.
QTEST_GUILESS_MAIN(TestZoomSetting)
#include "tst_zoomsetting.moc"
