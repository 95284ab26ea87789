// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgreader.h"
#include "record/gcgwriter.h"
#include "support/randomrecord.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGcgReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foreignFile();
    void entryLines();
    void badFiles_data();
    void badFiles();
    void randomRecordsRoundTrip_data();
    void randomRecordsRoundTrip();
};

namespace {

// Returns the parsed record; on a parse problem it logs the message first, and std::get then
// throws std::bad_variant_access, which fails the calling test.
GameRecord readOrFail(const QByteArray& bytes)
{
    std::variant<GameRecord, QString> read = gcg::read(bytes);
    if (const auto* problem = std::get_if<QString>(&read))
        qWarning().noquote() << *problem;
    return std::get<GameRecord>(read);
}

} // namespace

// Every line kind another program may write: pragmas skipped but a turn's note, CRLF, turns
// without a rack; a move taken back leaves its squares free for the next.
void TestGcgReader::foreignFile()
{
    // Lines end in CRLF; the blank line and the #title, #lexicon and #rack1 lines add no entry,
    // while #note attaches "gut" to the turn before it.
    const QByteArray file = "#character-encoding UTF-8\r\n"
                            "#title Vereinsabend\r\n"
                            "#player1 Bob Robert Maier\r\n"
                            "#player2 Eva\r\n"
                            "\r\n"
                            "#lexicon DE\r\n"
                            ">Bob: HAUSXYZ 8H HAUS +12 12\r\n"
                            "#note gut\r\n"
                            "#rack1 XYZ\r\n"
                            ">Eva: I8 .U +2 2\r\n"
                            ">Eva: ABC -- -2 0\r\n"
                            ">Bob: XYZ -XY +0 12\r\n"
                            ">Eva: (challenge) +5 5\r\n"
                            ">Eva: I8 .N +2 7\r\n"
                            ">Bob: XYZ (time) -10 2\r\n"
                            ">Bob: (Z?) -3 -1\r\n"
                            ">Eva: (Z?) +3 10\r\n";
    const GameRecord record = readOrFail(file);
    // In a #player line the first word is the nick and the rest is the name, so "Bob" is only the
    // nick and "Robert Maier" is the name.
    QCOMPARE(record.players(), Players::named({u"Robert Maier"_s, u"Eva"_s}));
    // I8 down is square 114, where the A of HAUS already lies, so ".U" gives AU; the "--" line
    // withdraws it, putting Eva back to 0 and freeing square 129 for the later ".N".
    const QList<Entry> expected{Turn{Placement{113, false, u"HAUS"_s, 12}, u"HAUSXYZ"_s, u"gut"_s},
        Turn{Placement{114, true, u"AU"_s, 2}, std::nullopt},
        Adjustment{1, Adjustment::Kind::Withdrawn, u"ABC"_s, -2}, Turn{Exchange{u"XY"_s}, u"XYZ"_s},
        Adjustment{1, Adjustment::Kind::ChallengeBonus, std::nullopt, 5},
        Turn{Placement{114, true, u"AN"_s, 2}, std::nullopt},
        Adjustment{0, Adjustment::Kind::TimePenalty, u"XYZ"_s, -10}, RackPoints{0, u"Z?"_s, -3},
        RackPoints{1, u"Z?"_s, 3}};
    // "(challenge) +5" must become a ChallengeBonus without a rack, "(time) -10" a TimePenalty
    // keeping Bob's rack XYZ, and each "(Z?)" line a RackPoints entry of 3, lost by Bob and gained
    // by Eva.
    QVERIFY(record.entries() == expected);
}

// Each entry knows its line, that a move which cannot be laid can name it; skipped lines count.
void TestGcgReader::entryLines()
{
    const QByteArray file = "#player1 A Anna\r\n"
                            "\n"
                            "#murmex-situation A1:Q\n"
                            "#note gut\n"
                            ">A: 8H AB +5 5\r\n"
                            ">A: -- -5 0\n";
    const auto read = gcg::readNumbered(file);
    QVERIFY(std::holds_alternative<gcg::NumberedRecord>(read));
    const gcg::NumberedRecord& numbered = std::get<gcg::NumberedRecord>(read);
    QCOMPARE(numbered.entryLines, (QList<int>{3, 5, 6}));
    // The numbered read must yield the same record as gcg::read, mixed CRLF and LF endings
    // included.
    QVERIFY(numbered.record == readOrFail(file));
}

void TestGcgReader::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    const QByteArray players = "#player1 A Anna\n#player2 B Bert\n";
    QTest::newRow("unknown player") << players + ">BOB: - +0 0\n"
                                    << u"Zeile 3: unbekannter Spieler „BOB“."_s;
    QTest::newRow("not at turn") << players + ">A: - +0 0\n>A: - +0 0\n"
                                 << u"Zeile 4: „A“ ist nicht am Zug."_s;
    QTest::newRow("wrong total") << players + ">A: 8H AB +5 6\n"
                                 << u"Zeile 3: Stand 6 stimmt nicht, gerechnet sind 5."_s;
    QTest::newRow("bad position") << players + ">A: 8P AB +5 5\n"
                                  << u"Zeile 3: unbekannte Lage „8P“."_s;
    // 8N across leaves room for only N and O, so the third letter of ABC falls off the board.
    QTest::newRow("off the board") << players + ">A: 8N ABC +5 5\n"
                                   << u"Zeile 3: „ABC“ passt nicht aufs Brett."_s;
    QTest::newRow("dot on an empty square") << players + ">A: 8H .B +5 5\n"
                                            << u"Zeile 3: Feld H8 ist leer."_s;
    // B's H8 down starts on the square that A's AB already filled, and a plain letter there, not a
    // dot, claims it anew.
    QTest::newRow("letter on a taken square") << players + ">A: 8H AB +5 5\n>B: H8 AB +5 5\n"
                                              << u"Zeile 4: Feld H8 ist schon belegt."_s;
    QTest::newRow("bad letter") << players + ">A: 8H A1 +5 5\n"
                                << u"Zeile 3: ungültiger Buchstabe „1“ in „A1“."_s;
    QTest::newRow("bad rack") << players + ">A: ab 8H AB +5 5\n"
                              << u"Zeile 3: ungültiges Bänkchen „ab“."_s;
    QTest::newRow("too short") << players + ">A: +0 0\n" << u"Zeile 3: unvollständige Zeile."_s;
    QTest::newRow("points") << players + ">A: 8H AB +x 5\n"
                            << u"Zeile 3: ungültige Punktzahl „+x“."_s;
    // Only a placement may score; a pass or an exchange with points is refused even when its total
    // adds up.
    QTest::newRow("a pass with points") << players + ">A: - +3 3\n"
                                        << u"Zeile 3: Tauschen und Passen bringen keine Punkte."_s;
    QTest::newRow("unnamed tiles exchanged") << players + ">A: -7 +0 0\n"
                                             << u"Zeile 3: ungültige getauschte Steine „7“."_s;
    QTest::newRow("fifth player") << "#player5 E Eva\n"_ba << u"Zeile 1: höchstens vier Spieler."_s;
    QTest::newRow("same nick twice")
        << "#player1 A Anna\n#player2 A Alf\n"_ba << u"Zeile 2: Spieler „A“ ist doppelt."_s;
    QTest::newRow("stray text") << players + "HAUS\n" << u"Zeile 3: unbekannte Zeile."_s;
    QTest::newRow("other encoding") << "#character-encoding ISO-8859-1\n"_ba
                                    << u"Zeile 1: nur UTF-8 wird gelesen, nicht „ISO-8859-1“."_s;
    QTest::newRow("not UTF-8") << players + ">A: \xc4 - +0 0\n"
                               << u"Zeile 3: kein gültiges UTF-8."_s;
    QTest::newRow("situation on a taken square") << players + "#murmex-situation H8:A H8:B\n"
                                                 << u"Zeile 3: Feld H8 ist schon belegt."_s;
    // One byte past kLargestFile is refused as a whole, and the message carries no line number.
    QTest::newRow("too large") << QByteArray(gcg::kLargestFile + 1, '#')
                               << u"Die Datei ist zu groß."_s;
}

void TestGcgReader::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const std::variant<GameRecord, QString> read = gcg::read(file);
    QVERIFY(std::holds_alternative<QString>(read));
    QCOMPARE(std::get<QString>(read), problem);
}

void TestGcgReader::randomRecordsRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    // The 200 fixed seeds make every run build the same records, so a failure can be replayed from
    // its seed.
    for (quint32 seed = 1; seed <= 200; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Written and read back, a record is the same and writes the same bytes; each total is the
// sum of its player's entries.
void TestGcgReader::randomRecordsRoundTrip()
{
    QFETCH(quint32, seed);
    const GameRecord record = fixture::randomRecord(seed, 60);
    const QByteArray bytes = gcg::write(record);
    const std::variant<GameRecord, QString> read = gcg::read(bytes);
    if (const auto* problem = std::get_if<QString>(&read))
        QFAIL(qPrintable(u"seed %1: %2\n"_s.arg(seed).arg(*problem) + QString::fromUtf8(bytes)));
    QVERIFY2(std::get<GameRecord>(read) == record, qPrintable(u"seed %1"_s.arg(seed)));
    // Writing the read record again must give the same bytes, so nothing the writer emits is lost
    // or reordered on reading.
    QVERIFY2(gcg::write(std::get<GameRecord>(read)) == bytes, qPrintable(u"seed %1"_s.arg(seed)));
    for (int player = 0; player < record.players().count(); ++player) {
        int sum = 0;
        for (qsizetype i = 0; i < record.entries().size(); ++i)
            sum += record.playerOf(i) == player ? pointsOf(record.entries().at(i)) : 0;
        QVERIFY2(record.totalOf(player) == sum, qPrintable(u"seed %1"_s.arg(seed)));
    }
}

QTEST_GUILESS_MAIN(TestGcgReader)
#include "tst_gcgreader.moc"
