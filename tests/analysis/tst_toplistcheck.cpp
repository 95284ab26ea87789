// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/toplistcheck.h"
#include "model/position.h"
#include "scoring/resultline.h"
#include "suggest/movegenerator.h"
#include "support/boardfixture.h"
#include "support/graphlexicon.h"
#include "support/randomrack.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Fault = TopListCheck::Fault;
Q_DECLARE_METATYPE(Fault)

class TestTopListCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachKeptLine_data();
    void eachKeptLine();
    void sums_data();
    void sums();
    void aBoardLetterInOtherCaseIsTheSameMove();
    void everyKeptMoveJudged_data();
    void everyKeptMoveJudged();

private:
    TopListCheck checked(const QStringList& lines) const;

    GraphLexicon m_words{{u"HAUS"_s, u"HAU"_s, u"AUS"_s, u"HA"_s, u"US"_s}};
    Position m_position;
};

// H A U S on the rack, the board empty. By hand, every move through the double word H8: the
// eight HAUS make 10, the six HAU 8, the six AUS 6 (places 15 to 20, the last AUS H8 - J8),
// the four HA 6 and the four US 4.
void TestTopListCheck::initTestCase()
{
    Murmex m;
    fixture::startEmptyGame(m);
    int slot = 0;
    for (const QChar letter : u"HAUS"_s)
        fixture::putOnRack(m, slot++, letter);
    m_position = positionOf(m);
}

TopListCheck TestTopListCheck::checked(const QStringList& lines) const
{
    std::vector<Placement> kept;
    for (const QString& line : lines)
        kept.push_back(*resultline::read(line));
    return checkTopList(m_position, kept, m_words.lexicon);
}

void TestTopListCheck::eachKeptLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("foundPlace"); // 0: none of the Top 20 found
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("rightPoints");
    QTest::addColumn<QStringList>("unknownWords");

    const Fault none = Fault::Lower;
    QTest::newRow("found") << u" 10 HAUS H8 - H11"_s << 7 << none << 0 << QStringList();
    QTest::newRow("found, the last place")
        << u"  6 AUS H8 - J8"_s << 20 << none << 0 << QStringList();
    QTest::newRow("wrong score") << u" 12 HAUS H8 - H11"_s << 0 << Fault::WrongScore << 10
                                 << QStringList();
    QTest::newRow("wrong score below the Top 20")
        << u"  5 US H8 - H9"_s << 0 << Fault::WrongScore << 4 << QStringList();
    QTest::newRow("not a word") << u"  6 SAU H8 - H10"_s << 0 << Fault::UnknownWords << 0
                                << QStringList{u"SAU"_s};
    QTest::newRow("another rack") << u" 10 HAUT H8 - H11"_s << 0 << Fault::NotOnRack << 0
                                  << QStringList();
    // A blank's letter is part of the placement: there is no blank on this rack.
    QTest::newRow("a blank that is not there")
        << u"  8 hAUS H8 - H11"_s << 0 << Fault::NotOnRack << 0 << QStringList();
    QTest::newRow("away from the centre")
        << u" 10 HAUS A1 - A4"_s << 0 << Fault::NotOnBoard << 0 << QStringList();
    QTest::newRow("as many points as place 20")
        << u"  6 HA H8 - H9"_s << 0 << Fault::TiedWithLast << 0 << QStringList();
    QTest::newRow("lower") << u"  4 US H8 - H9"_s << 0 << Fault::Lower << 0 << QStringList();
}

// A line is found exactly when it names one of the Top 20 with its points; every other line
// says why it is not among them.
void TestTopListCheck::eachKeptLine()
{
    QFETCH(QString, line);
    QFETCH(int, foundPlace);
    QFETCH(Fault, fault);
    QFETCH(int, rightPoints);
    QFETCH(QStringList, unknownWords);

    const TopListCheck check = checked({line});

    QCOMPARE(check.best.size(), TopListCheck::kTop);
    QCOMPARE(resultline::compose(check.best.front().move), u" 10 HAUS E8 - H8"_s);
    QCOMPARE(resultline::compose(check.best.back().move), u"  6 AUS H8 - J8"_s);
    for (std::size_t i = 0; i < check.best.size(); ++i)
        QCOMPARE(check.best[i].found, int(i) + 1 == foundPlace);
    if (foundPlace != 0) {
        QVERIFY(check.others.empty());
        return;
    }
    const TopListCheck::Other expected{*resultline::read(line), fault, rightPoints, unknownWords};
    QCOMPARE(check.others.size(), std::size_t(1));
    QCOMPARE(check.others.front(), expected);
}

void TestTopListCheck::sums_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<std::optional<int>>("player5");
    QTest::addColumn<std::optional<int>>("player10");

    QStringList five;
    for (const QString& squares :
        {u"E8 - H8"_s, u"F8 - I8"_s, u"G8 - J8"_s, u"H5 - H8"_s, u"H6 - H9"_s})
        five.append(u" 10 HAUS "_s + squares);
    QTest::newRow("fewer than five") << five.mid(1) << std::optional<int>() << std::optional<int>();
    QTest::newRow("five") << five << std::optional<int>(50) << std::optional<int>();
    // The written scores count as the list sums them, wrong or not.
    const QStringList wrong = QStringList{u" 99 XY A1 - A2"_s, u" 12 HAUS H8 - H11"_s} + five
        + QStringList{u"  6 SAU H8 - H10"_s, u"  6 HA H8 - H9"_s, u"  4 US H8 - H9"_s};
    QTest::newRow("ten with wrong lines")
        << wrong << std::optional<int>(141) << std::optional<int>(177);
}

// The player's sums are those of the result list; the true ones by hand: 5 × 10, 8 × 10 +
// 2 × 8, 8 × 10 + 6 × 8 + 6 × 6.
void TestTopListCheck::sums()
{
    QFETCH(QStringList, lines);
    QFETCH(std::optional<int>, player5);
    QFETCH(std::optional<int>, player10);

    const TopListCheck check = checked(lines);

    using Sum = TopListCheck::Sum;
    QCOMPARE(check.sums[0], (Sum{5, player5, 50}));
    QCOMPARE(check.sums[1], (Sum{10, player10, 96}));
    QCOMPARE(check.sums[2], (Sum{20, std::nullopt, 164}));
}

// A blank on the board shows its letter in lower case; a line written with the capital still
// names the move through it. HAUSE: the blank 0, A U S 1 each, the E 2 on the double letter.
void TestTopListCheck::aBoardLetterInOtherCaseIsTheSameMove()
{
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113h 114A 115U 116S"_s, fixture::fix);
    fixture::putOnRack(m, 0, u'E');
    GraphLexicon words{{u"HAUS"_s, u"HAUSE"_s}};
    const std::vector<Placement> kept{
        *resultline::read(u"  5 HAUSE H8 - H12"_s), *resultline::read(u"  3 HAUSE H8 - H12"_s)};

    const TopListCheck check = checkTopList(positionOf(m), kept, words.lexicon);

    QCOMPARE(check.best.size(), std::size_t(1));
    QCOMPARE(resultline::compose(check.best.front().move), u"  5 hAUSE H8 - H12"_s);
    QVERIFY(check.best.front().found);
    QCOMPARE(check.others.size(), std::size_t(1));
    QCOMPARE(check.others.front().fault, Fault::WrongScore);
    QCOMPARE(check.others.front().rightPoints, 5);
}

void TestTopListCheck::everyKeptMoveJudged_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u, 20261213u, 777u, 4242u})
        QTest::addRow("seed %u", seed) << seed;
}

// Whatever moves of the rack the player keeps, some with wrong points: each is found exactly
// when it is one of the Top 20 with its points, a wrong score is told with the right one, and
// a move with its points left out never scores more than the last of the Top 20.
void TestTopListCheck::everyKeptMoveJudged()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Murmex m;
    fixture::fixErde(m);
    fixture::place(m, u"101S 131A"_s, fixture::fix);
    for (int slot = 0; slot < 7; ++slot)
        fixture::putOnRack(m, slot, fixture::randomRackLetter(random));
    GraphLexicon words(fixture::kErdeWords);
    const Position position = positionOf(m);
    std::vector<Placement> moves;
    for (const FoundMove& move : findMoves(position, words.lexicon))
        moves.push_back(move.placement());
    std::vector<Placement> kept;
    std::vector<int> rightPoints;
    for (int i = 0; i < 12 && !moves.empty(); ++i) {
        Placement move = moves.at(random.bounded(int(moves.size())));
        if (std::find(kept.begin(), kept.end(), move) != kept.end())
            continue;
        rightPoints.push_back(move.points);
        if (random.bounded(3) == 0)
            move.points += 1 + random.bounded(3);
        kept.push_back(move);
    }

    const TopListCheck check = checkTopList(position, kept, words.lexicon);

    const QString where = u"seed %1"_s.arg(seed);
    std::size_t others = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Placement& line = kept[i];
        const QString what = where + u", "_s + resultline::compose(line);
        const auto listed = std::find_if(check.best.begin(), check.best.end(),
            [&line](const TopListCheck::Listed& entry) { return entry.move == line; });
        if (listed != check.best.end()) {
            QVERIFY2(listed->found, qPrintable(what));
            continue;
        }
        QVERIFY2(others < check.others.size(), qPrintable(what));
        const TopListCheck::Other& other = check.others[others++];
        QVERIFY2(other.line == line, qPrintable(what));
        if (line.points != rightPoints[i]) {
            QVERIFY2(other.fault == Fault::WrongScore, qPrintable(what));
            QVERIFY2(other.rightPoints == rightPoints[i], qPrintable(what));
            continue;
        }
        QVERIFY2(
            other.fault == Fault::Lower || other.fault == Fault::TiedWithLast, qPrintable(what));
        QVERIFY2(check.best.size() == TopListCheck::kTop, qPrintable(what));
        QVERIFY2(line.points <= check.best.back().move.points, qPrintable(what));
        QVERIFY2(
            (other.fault == Fault::TiedWithLast) == (line.points == check.best.back().move.points),
            qPrintable(what));
    }
    QVERIFY2(others == check.others.size(), qPrintable(where));
    const auto found = std::count_if(check.best.begin(), check.best.end(),
        [](const TopListCheck::Listed& entry) { return entry.found; });
    QVERIFY2(std::size_t(found) + others == kept.size(), qPrintable(where));
}

QTEST_GUILESS_MAIN(TestTopListCheck)
#include "tst_toplistcheck.moc"
