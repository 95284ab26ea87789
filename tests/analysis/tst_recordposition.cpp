// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/recordposition.h"
#include "lexicon/lexicon.h"
#include "model/position.h"
#include "record/gamerecord.h"
#include "record/recordboard.h"
#include "scoring/rechnen.h"
#include "scoring/resultline.h"
#include "suggest/movegenerator.h"
#include "support/boardfixture.h"
#include "support/graphlexicon.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordPosition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameAsOnTheProgramsOwnBoard();
    void everyMoveScoresAsRechnenScoresIt();

private:
    RecordBoard m_board;
};

namespace {

// HAUS across H8, HuT down from its H with a blank's u, and HAUSE, taken back, which leaves
// the double letter H12 open again.
GameRecord takenBackGame()
{
    GameRecord record(Players::named({u"Anna"_s, u"Bert"_s}));
    record.add(Turn{Placement{113, false, u"HAUS"_s, 10}, u"HAUSQXY"_s});
    record.add(Turn{Placement{113, true, u"HuT"_s, 3}, std::nullopt});
    record.add(Turn{Placement{113, false, u"HAUSE"_s, 7}, u"EQXY"_s});
    record.add(Adjustment{0, Adjustment::Kind::Withdrawn, u"EQXY"_s, -7});
    return record;
}

// The program's own state with the record's letters fixed on the board.
void fixLetters(Murmex& m, const RecordBoard& board)
{
    fixture::startEmptyGame(m);
    for (int square = 1; square <= board::kSquareCount; ++square) {
        if (!board.at(square).isNull())
            fixture::fix(m, square, board.at(square));
    }
}

} // namespace

void TestRecordPosition::initTestCase()
{
    const GameRecord record = takenBackGame();
    for (const Entry& entry : record.entries())
        m_board.play(entry);
    QCOMPARE(m_board.at(117), QChar());
}

// Premiums open on the empty squares alone, a blank's letter worth 0, the rack's blank a
// tile without letter: as the position the program reads off its own board.
void TestRecordPosition::sameAsOnTheProgramsOwnBoard()
{
    Murmex m;
    fixLetters(m, m_board);
    fixture::putOnRack(m, 0, u'E');
    fixture::putOnRack(m, 1, u'e');
    fixture::putOnRack(m, 2, u'Ü');
    const Position expected = positionOf(m);
    const Position position = recordPosition(m_board, u"E?Ü");
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const Position::Square& square = position.board[n];
        const Position::Square& own = expected.board[n];
        QVERIFY2(square.letter == own.letter && square.points == own.points
                && square.letterFactor == own.letterFactor && square.wordFactor == own.wordFactor,
            qPrintable(board::squareName(n)));
    }
    QCOMPARE(position.board[128].points, 0);
    QCOMPARE(position.board[117].letterFactor, 2);
    QCOMPARE(position.rack.size(), expected.rack.size());
    for (std::size_t i = 0; i < position.rack.size(); ++i) {
        QCOMPARE(position.rack[i].letter, expected.rack[i].letter);
        QCOMPARE(position.rack[i].points, expected.rack[i].points);
    }
}

// By hand: TEE from the T of J8 over the triple letter J10 makes 1 + 1 + 3, HAUSE with its E
// on the reopened double letter 2 + 1 + 1 + 1 + 2.
void TestRecordPosition::everyMoveScoresAsRechnenScoresIt()
{
    const GraphLexicon words({u"HAUS"_s, u"HUT"_s, u"TEE"_s, u"HAUSE"_s});
    const std::vector<FoundMove> moves = findMoves(recordPosition(m_board, u"EE?"), words.lexicon);
    QStringList lines;
    for (const FoundMove& move : moves) {
        Murmex m;
        fixLetters(m, m_board);
        for (int i = 0; i < move.length; ++i) {
            if (move.isLaid(i))
                fixture::lay(m, move.squareAt(i), move.letterAt(i));
        }
        const QString line = resultline::compose(move.placement());
        QVERIFY2(scoreMove(m).points == move.score, qPrintable(line));
        lines.append(line);
    }
    QVERIFY2(lines.contains(u"  5 TEE J8 - J10"_s), qPrintable(lines.join(u", ")));
    QVERIFY2(lines.contains(u"  7 HAUSE H8 - H12"_s), qPrintable(lines.join(u", ")));
}

QTEST_GUILESS_MAIN(TestRecordPosition)
#include "tst_recordposition.moc"
