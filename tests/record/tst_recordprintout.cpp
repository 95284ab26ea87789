// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordprintout.h"
#include "support/fakeplatform.h"
#include "support/randomrecord.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the printable record three ways: the text and style of each line, that the point size
// shrinks until the widest fixed-pitch line fits, and that printing with no printer yields a PDF
// plus one message.
class TestRecordPrintout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsTotalsThenTheTable();
    void widestLineFitsThePage_data();
    void widestLineFitsThePage();
    void goesToThePdfWithoutPrinter();
};

namespace {

// Bert begins, since the second argument of Players::named is 1. Bert lays HAUS across from square
// 113 (H8) for 12 with rack HAUSXY?. Anna then exchanges Q and a blank, which is written _ here
// and shown as ? in the printout.
GameRecord twoTurns()
{
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}, 1));
    record.add(Turn{Placement{113, false, u"HAUS"_s, 12}, u"HAUSXY?"_s});
    record.add(Turn{Exchange{u"Q_"_s}, std::nullopt});
    return record;
}

// Keeps only the text of each line, so one QCOMPARE can show the whole document when it differs.
QStringList texts(const QList<Printer::Line>& lines)
{
    QStringList texts;
    for (const Printer::Line& line : lines)
        texts.append(line.text);
    return texts;
}

} // namespace

void TestRecordPrintout::printsTotalsThenTheTable()
{
    // The expected lines are the title, a blank line, one totals line per player, a blank line,
    // the table header and one row per entry. Bert has 12 and is at turn again, because Bert's
    // turn was followed by Anna's.
    const QList<Printer::Line> document = recordprintout::document(twoTurns());
    QCOMPARE(texts(document),
        (QStringList{u"Spielverlauf"_s, QString(), u"Anna     0"_s, u"Bert    12  am Zug"_s,
            QString(), u"Nr.  Spieler  Bänkchen  Zug            Punkte  Stand"_s,
            u"  1  Bert     HAUSXY?   HAUS H8 - H11      12     12"_s,
            u"  2  Anna               Tausch: Q?          0      0"_s}));
    QVERIFY(document.at(0).bold);
    // The table and the totals line up in a font of equally wide characters.
    for (qsizetype i = 2; i < document.size(); ++i) {
        QCOMPARE(document.at(i).fixedPitch, !document.at(i).text.isEmpty());
        QCOMPARE(document.at(i).pointSize, recordprintout::kLargestPointSize);
    }
    // Index 5 is the table header, which is bold. The move rows that follow it are not bold.
    QVERIFY(document.at(5).bold);
    QVERIFY(!document.at(6).bold);
}

void TestRecordPrintout::widestLineFitsThePage_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("rest");
    // Each row gives the player names and the tiles left in player 0's rack. The longer names and
    // the 21-letter rest widen the name and move columns, which forces smaller point sizes.
    QTest::newRow("short names") << QStringList{u"A"_s, u"B"_s} << u"AB"_s;
    QTest::newRow("long names are cut")
        << QStringList{u"Annemarie Schmidt-Hohenstein"_s, u"Bert"_s} << u"AB"_s;
    QTest::newRow("the rest of three racks") << QStringList{u"Annemarie Schmidt"_s, u"Bert"_s,
        u"Cleo"_s, u"Dora"_s} << u"ABCDEFGHIJKLMNOPQRSTU"_s;
}

// The point size shrinks as the widest line grows, so that no line is cut off at the margin.
void TestRecordPrintout::widestLineFitsThePage()
{
    QFETCH(QStringList, names);
    QFETCH(QString, rest);
    GameRecord record(Players::named(names));
    // A 15-letter word from square 1 scored at 300 makes the move and points columns about as wide
    // as they can get.
    record.add(Turn{Placement{1, false, u"ABCDEFGHIJKLMNO"_s, 300}, u"ABCDEFG?"_s});
    record.add(RackPoints{0, rest, 40});
    for (const Printer::Line& line : recordprintout::document(record)) {
        // The title is not fixed-pitch and blank lines are skipped, so only totals, header and
        // table rows are measured.
        if (!line.fixedPitch)
            continue;
        // In a font with equally wide characters, a line's width grows with its length times its
        // point size. That product must stay within what the page holds at the largest size.
        QVERIFY2(line.text.size() * line.pointSize
                <= recordprintout::kCharactersAtTenPoints * recordprintout::kLargestPointSize,
            qPrintable(line.text));
        QVERIFY(line.pointSize >= recordprintout::kSmallestPointSize);
        // Long names are cut, so the hyphenated surname never appears in full.
        QVERIFY(!line.text.contains(u"Schmidt-Hohenstein"_s));
    }
}

// As the help: no printer, a PDF in "Spiele", and the player is told where.
void TestRecordPrintout::goesToThePdfWithoutPrinter()
{
    // The fake platform has no printer and falls back to writing a PDF at the given path.
    FakePlatform fake;
    fake.setPrinterFallback(u"/spiele/spielverlauf.pdf"_s);
    recordprintout::print(
        twoTurns(), std::nullopt, fake.platform().printer, fake.platform().messages);
    QCOMPARE(fake.printedDocuments().size(), 1);
    // Exactly what document() builds for the same record is handed to the printer.
    QCOMPARE(texts(fake.printedDocuments().at(0)), texts(recordprintout::document(twoTurns())));
    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().at(0).title, u"Spielverlauf"_s);
    // The single message names the PDF file, so the player knows where it went.
    QVERIFY(fake.messages().at(0).text.contains(u"spielverlauf.pdf"_s));
}

QTEST_GUILESS_MAIN(TestRecordPrintout)
#include "tst_recordprintout.moc"
