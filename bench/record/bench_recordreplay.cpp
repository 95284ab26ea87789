// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgreader.h"
#include "record/gcgwriter.h"
#include "record/recordreplay.h"
#include "record/recordrows.h"
#include "support/randomrecord.h"

#include <QTest>

// What the "Spielverlauf" costs before it draws: a 40-entry game read from its GCG file, the
// board after every entry and the rows, totals and chart lines made.
class BenchRecordReplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readReplayAndRows();
    void replayOnly();
};

void BenchRecordReplay::readReplayAndRows()
{
    const QByteArray bytes = gcg::write(fixture::randomRecord(40, 40));
    qsizetype made = 0;
    QBENCHMARK
    {
        const auto read = gcg::read(bytes);
        const GameRecord& record = std::get<GameRecord>(read);
        const RecordReplay replay(record);
        const QList<recordrows::Row> rows = recordrows::rows(record);
        const QString totals = recordrows::totalsLine(record);
        const QList<QList<QPoint>> chart = recordrows::runningTotalsByPlayer(record);
        made = replay.size() + rows.size() + totals.size() + chart.size();
    }
    QVERIFY(made > 40);
}

void BenchRecordReplay::replayOnly()
{
    const GameRecord record = fixture::randomRecord(40, 40);
    qsizetype made = 0;
    QBENCHMARK
    {
        const RecordReplay replay(record);
        made = replay.size();
    }
    QCOMPARE(made, 40);
}

QTEST_GUILESS_MAIN(BenchRecordReplay)
#include "bench_recordreplay.moc"
