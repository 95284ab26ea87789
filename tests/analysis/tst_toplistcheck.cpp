// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/toplistcheck.h"
#include "model/position.h"
#include "scoring/resultline.h"
#include "support/boardfixture.h"
#include "support/graphlexicon.h"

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

QTEST_GUILESS_MAIN(TestTopListCheck)
#include "tst_toplistcheck.moc"
