// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tileset.h"
#include "record/recordreplay.h"
#include "support/randomrecord.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that RecordReplay rebuilds the board after each entry, marks which squares each entry
// changed, and maps letters to tile pictures.
class TestRecordReplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyRecordLeavesAnEmptyBoard();
    void entryMarksTheTilesItLaid_data();
    void entryMarksTheTilesItLaid();
    void moveTakenBackLeavesTheBoard();
    void eachBoardIsTheRecordPlayedUpToIt_data();
    void eachBoardIsTheRecordPlayedUpToIt();
    void letterPicture_data();
    void letterPicture();
};

namespace {

// Writes '.' for each empty (null) square, so an expected pattern such as "H.." can be compared
// directly.
QString lettersAt(const RecordBoard& board, const QList<int>& squares)
{
    QString letters;
    for (const int square : squares)
        letters += board.at(square).isNull() ? u'.' : board.at(square);
    return letters;
}

// HAUS across H8, then HUT down from H8 through its H.
GameRecord hausHut()
{
    // Squares are numbered row by row, 15 to a row, so "down from 113" runs 113, 128, 143. The
    // lowercase t is a blank.
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}));
    record.add(Turn{Placement{113, false, u"HAUS"_s, 12}, std::nullopt});
    record.add(Turn{Placement{113, true, u"HUt"_s, 5}, std::nullopt});
    return record;
}

} // namespace

void TestRecordReplay::emptyRecordLeavesAnEmptyBoard()
{
    // Squares are numbered from 1 to kSquareCount. An empty record has no entries, and its end
    // board has nothing on any square.
    const RecordReplay replay{GameRecord()};
    QCOMPARE(replay.size(), 0);
    for (int square = 1; square <= board::kSquareCount; ++square)
        QVERIFY(replay.end().at(square).isNull());
}

void TestRecordReplay::entryMarksTheTilesItLaid_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("letters");
    // H at 113 is already on the board after HAUS, so HUt marks only 128 and 143, where U and the
    // blank t went.
    QTest::newRow("only the squares that were empty")
        << Entry(Turn{Placement{113, true, u"HUt"_s, 5}, std::nullopt}) << QList<int>{128, 143}
        << u"Ut"_s;
    // A situation places its tiles directly: square 1, and square 225 at the far corner (lowercase
    // e is a blank).
    QTest::newRow("a situation its tiles")
        << Entry(Situation{{{1, u'Q'}, {225, u'e'}}}) << QList<int>{1, 225} << u"Qe"_s;
    QTest::newRow("an exchange nothing")
        << Entry(Turn{Exchange{u"AB"_s}, std::nullopt}) << QList<int>{} << QString();
    QTest::newRow("rack points nothing")
        << Entry(RackPoints{0, u"AB"_s, -4}) << QList<int>{} << QString();
    QTest::newRow("a time penalty nothing")
        << Entry(Adjustment{0, Adjustment::Kind::TimePenalty, {}, -10}) << QList<int>{}
        << QString();
}

// After HAUS across H8.
void TestRecordReplay::entryMarksTheTilesItLaid()
{
    QFETCH(Entry, entry);
    QFETCH(QList<int>, marked);
    QFETCH(QString, letters);
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}));
    record.add(Turn{Placement{113, false, u"HAUS"_s, 12}, std::nullopt});
    record.add(entry);
    const RecordReplay replay(record);
    QCOMPARE(replay.size(), 2);
    // The first entry, HAUS across from 113, marks its four squares in laying order.
    QCOMPARE(replay.squaresOf(0), (QList<int>{113, 114, 115, 116}));
    QCOMPARE(replay.squaresOf(1), marked);
    QCOMPARE(lettersAt(replay.boardAfter(1), marked), letters);
    QCOMPARE(lettersAt(replay.boardAfter(1), {113, 114, 115, 116}), u"HAUS"_s);
    // Before the entry, every square it marks is empty, giving a run of dots as long as the list.
    QCOMPARE(lettersAt(replay.boardAfter(0), marked), QString(marked.size(), u'.'));
}

// A move taken back after a challenge takes its tiles off; the word it built on stays.
void TestRecordReplay::moveTakenBackLeavesTheBoard()
{
    GameRecord record = hausHut();
    // The first field is the player, here Bert (index 1), who laid HUt. Withdrawing that move
    // takes 5 points off.
    record.add(Adjustment{1, Adjustment::Kind::Withdrawn, std::nullopt, -5});
    const RecordReplay replay(record);
    // The withdrawal marks the squares it cleared, so changes show even when tiles come off.
    QCOMPARE(replay.squaresOf(2), (QList<int>{128, 143}));
    // Only the H laid by HAUS stays. The board after entry 1 still shows HUt.
    QCOMPARE(lettersAt(replay.boardAfter(2), {113, 128, 143}), u"H.."_s);
    QCOMPARE(lettersAt(replay.boardAfter(1), {113, 128, 143}), u"HUt"_s);
    QCOMPARE(lettersAt(replay.end(), {113, 114, 115, 116}), u"HAUS"_s);
}

void TestRecordReplay::eachBoardIsTheRecordPlayedUpToIt_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u, 40u, 2026u, 31337u})
        QTest::addRow("seed %u", seed) << seed;
}

// The board after entry i is RecordBoard fed entries 0..i, and the marked squares are exactly
// those that changed, the squares a move taken back cleared among them.
void TestRecordReplay::eachBoardIsTheRecordPlayedUpToIt()
{
    QFETCH(quint32, seed);
    // The replay is checked against a RecordBoard fed the same random record one entry at a time.
    const GameRecord record = fixture::randomRecord(seed, 60);
    const RecordReplay replay(record);
    QCOMPARE(replay.size(), record.entries().size());
    RecordBoard played;
    for (qsizetype i = 0; i < record.entries().size(); ++i) {
        // This copy of the board before the entry lets the loop collect which squares the entry
        // changed.
        const RecordBoard before = played;
        played.play(record.entries().at(i));
        QList<int> changed;
        for (int square = 1; square <= board::kSquareCount; ++square) {
            QVERIFY2(replay.boardAfter(i).at(square) == played.at(square),
                qPrintable(u"seed %1, entry %2, square %3"_s.arg(seed).arg(i).arg(square)));
            if (before.at(square) != played.at(square))
                changed.append(square);
        }
        QList<int> marked = replay.squaresOf(i);
        // changed is built in ascending square order, so the marked squares are sorted before the
        // two lists are compared.
        std::sort(marked.begin(), marked.end());
        QVERIFY2(marked == changed, qPrintable(u"seed %1, entry %2"_s.arg(seed).arg(i)));
    }
}

void TestRecordReplay::letterPicture_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<Picture>("picture");
    // A null letter and a letter outside the tile set (é) both give no picture. An uppercase
    // letter gives its tile, and a lowercase one gives a blank showing that letter.
    QTest::newRow("empty square") << QChar() << Picture();
    QTest::newRow("A is tile 1") << QChar(u'A') << Picture::tile(1);
    QTest::newRow("blank as ä") << QChar(u'ä')
                                << Picture::blankLetter(tiles::blankLetterIndex(u'ä'));
    QTest::newRow("unknown letter") << QChar(u'é') << Picture();
}

void TestRecordReplay::letterPicture()
{
    QFETCH(QChar, letter);
    QFETCH(Picture, picture);
    QCOMPARE(recordreplay::pictureOf(letter), picture);
    // Only tile pictures are checked the other way, that the tile index gives back the same
    // letter. Blanks carry a letter index rather than a tile.
    if (!picture.isNone() && picture.kind() == Picture::Kind::Tile)
        QCOMPARE(tiles::letterOf(picture.index()), letter);
}

QTEST_GUILESS_MAIN(TestRecordReplay)
#include "tst_recordreplay.moc"
