// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgreader.h"
#include "record/gcgwriter.h"
#include "support/randomrecord.h"

#include <QTest>

class BenchGcg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeFortyTurns();
    void readFortyTurns();
};

namespace {

// Forty turns of every kind, as a game of two to four players leaves them.
GameRecord fortyTurns()
{
    return fixture::randomRecord(40, 40);
}

} // namespace

void BenchGcg::writeFortyTurns()
{
    const GameRecord record = fortyTurns();
    QByteArray bytes;
    QBENCHMARK
    {
        bytes = gcg::write(record);
    }
    QVERIFY(!bytes.isEmpty());
}

void BenchGcg::readFortyTurns()
{
    const QByteArray bytes = gcg::write(fortyTurns());
    std::variant<GameRecord, QString> read;
    QBENCHMARK
    {
        read = gcg::read(bytes);
    }
    QVERIFY(std::holds_alternative<GameRecord>(read));
}

QTEST_GUILESS_MAIN(BenchGcg)
#include "bench_gcg.moc"
