// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/dragpayload.h"

#include <QMimeData>
#include <QTest>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;

// Checks that dragpayload::encode and decode carry a board square, rack slot or bag cell through a
// QMimeData and back unchanged. It also checks that decode answers std::nullopt for anything that
// is not a cell of this process.
class TestDragPayload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void refusesWhatIsNoCell_data();
    void refusesWhatIsNoCell();
};

void TestDragPayload::roundTrip_data()
{
    QTest::addColumn<CellRef>("cell");
    // Each kind of cell is tried at both ends of its range: squares 1 to 225, rack slots 0 to 7
    // and bag cells 1 to 102.
    QTest::newRow("first square") << CellRef::board(1);
    QTest::newRow("last square") << CellRef::board(225);
    QTest::newRow("first slot") << CellRef::rack(0);
    QTest::newRow("last slot") << CellRef::rack(7);
    QTest::newRow("first bag cell") << CellRef::bag(1);
    QTest::newRow("last bag cell") << CellRef::bag(102);
}

void TestDragPayload::roundTrip()
{
    QFETCH(CellRef, cell);
    const std::unique_ptr<QMimeData> data(dragpayload::encode(cell));
    QCOMPARE(dragpayload::decode(data.get()), std::optional(cell));
}

void TestDragPayload::refusesWhatIsNoCell_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    const QString ours = dragpayload::kMimeType;
    // This process's token follows each cell, so that every row is refused for its own reason.
    const auto withToken = [](const char* cell) -> QByteArray {
        // A payload is the cell kind and index, a space, and then the token, for example a 113
        // followed by the token.
        return QByteArray(cell) + ' ' + dragpayload::processToken().toUtf8();
    };
    QTest::newRow("plain text") << u"text/plain"_s << withToken("a 113");
    QTest::newRow("square 0") << ours << withToken("a 0");
    QTest::newRow("square 226") << ours << withToken("a 226");
    QTest::newRow("slot 8") << ours << withToken("bb 8");
    QTest::newRow("bag cell 0") << ours << withToken("s 0");
    // o is not among the kinds a, bb and s that decode accepts, so o 5 is refused although 5 is a
    // valid bag index.
    QTest::newRow("original cell") << ours << withToken("o 5");
    QTest::newRow("no index") << ours << withToken("a");
    QTest::newRow("two indices") << ours << withToken("a 1 2");
    QTest::newRow("not a number") << ours << withToken("bb x");
    QTest::newRow("empty") << ours << QByteArray();
    QTest::newRow("no token") << ours << QByteArray("a 113");
    // A well-formed cell with a fresh random UUID in place of this process's token stands for a
    // drag from another running copy, and it is refused.
    QTest::newRow("another running copy")
        << ours
        << QByteArray("a 113 " + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8());
}

void TestDragPayload::refusesWhatIsNoCell()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    QMimeData data;
    data.setData(format, payload);
    QCOMPARE(dragpayload::decode(&data), std::nullopt);
}

QTEST_GUILESS_MAIN(TestDragPayload)
#include "tst_dragpayload.moc"
