// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "platform/ansitext.h"
#include "support/boardfixture.h"

#include <QRandomGenerator>
#include <QSysInfo>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Damaged files of 100,000 lines in no order: a result list in a game file and a personal
// word list. Each lands in a sorted list.
class BenchLongLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void gameWithLongResultList();
    void longWordList();
};

namespace {

// Lines in each damaged file, and the count each sorted list is checked against.
constexpr int kLines = 100'000;

// The same order every run.
QStringList shuffled(QStringList lines)
{
    QRandomGenerator random(20261213);
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

QStringList words()
{
    QStringList all;
    for (int i = 0; i < kLines; ++i)
        all.append(u"WORT"_s + QString::number(i, 26).toUpper());
    return shuffled(all);
}

} // namespace

void BenchLongLists::initTestCase()
{
    qInfo("%s, %s, %d lines", qPrintable(QSysInfo::prettyProductName()),
        qPrintable(QSysInfo::currentCpuArchitecture()), kLines);
}

void BenchLongLists::gameWithLongResultList()
{
    Murmex m;
    fixture::startEmptyGame(m);
    QByteArray file = gameFile(m);
    for (const QString& word : words())
        file += ansi::encode(u"\"%1 %2 H8 - H11\"\r\n"_s.arg(word.size() * 7, 3).arg(word));
    QBENCHMARK
    {
        QVERIFY(!readGameBytes(m, file));
    }
    // The count is checked once, after the last benchmark iteration; it must equal kLines, so no
    // line was lost.
    QCOMPARE(m.Ergebnisliste.count(), kLines);
}

void BenchLongLists::longWordList()
{
    Murmex m;
    Woerterbuch woerterbuch(m);
    const QStringList list = words();
    QBENCHMARK
    {
        woerterbuch.load(list);
    }
    // QBENCHMARK may call load several times on the same object; only the final list size is
    // compared.
    QCOMPARE(woerterbuch.List1.count(), kLines);
}

QTEST_GUILESS_MAIN(BenchLongLists)
#include "bench_longlists.moc"
