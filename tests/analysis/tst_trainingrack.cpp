// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/trainingrack.h"
#include "model/tileset.h"
#include "platform/random.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class SeededRandom : public Random
{
public:
    explicit SeededRandom(quint32 seed)
        : m_generator(seed)
    { }
    void seedFromClock() override { }
    double uniform() override { return m_generator.generateDouble(); }
    QRandomGenerator& generator() { return m_generator; }

private:
    QRandomGenerator m_generator;
};

QString fullSet()
{
    QString letters;
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        const QChar letter = tiles::letterOf(n);
        letters += letter == u'_' ? u'?' : letter;
    }
    return letters;
}

QString picked(QStringView bag, const QList<int>& indices)
{
    QString letters;
    for (const int i : indices)
        letters += bag.at(i);
    return letters;
}

// Whether any choice of tiles from the bag fills the rack so that it keeps the rule, tried.
bool anyDrawKeepsRule(const QString& kept, const QString& bag, trainingrack::Rule rule)
{
    const int wanted = trainingrack::rackSize(kept, bag) - int(kept.size());
    for (quint32 subset = 0; subset < (1u << bag.size()); ++subset) {
        if (qPopulationCount(subset) != uint(wanted))
            continue;
        QString rack = kept;
        for (int i = 0; i < bag.size(); ++i)
            if (subset & (1u << i))
                rack += bag.at(i);
        if (trainingrack::keepsRule(rack, rule))
            return true;
    }
    return false;
}

} // namespace

class TestTrainingRack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rule_data();
    void rule();
    void canDraw_data();
    void canDraw();
    void canDrawAgreesWithTrying_data();
    void canDrawAgreesWithTrying();
    void trainingDrawsKeepRule_data();
    void trainingDrawsKeepRule();
    void everyRackKeepingRuleComesAlike();
};

// Two of each in the first fifteen turns, one of each after; a blank counts as both.
void TestTrainingRack::rule_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<int>("turn");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("two and five") << u"AEBCDFG"_s << 1 << true;
    QTest::newRow("one vowel early") << u"ABCDFGH"_s << 15 << false;
    QTest::newRow("one vowel late") << u"ABCDFGH"_s << 16 << true;
    QTest::newRow("no vowel late") << u"BCDFGHK"_s << 16 << false;
    QTest::newRow("one consonant early") << u"AEIOUÄB"_s << 1 << false;
    QTest::newRow("umlauts are vowels") << u"ÄÖBCDFG"_s << 1 << true;
    QTest::newRow("blank for a vowel") << u"A?BCDFG"_s << 1 << true;
    QTest::newRow("blank for a consonant") << u"AEIOUB?"_s << 1 << true;
    QTest::newRow("two blanks for both") << u"??BCDFG"_s << 1 << true;
    QTest::newRow("one blank is not two") << u"?BCDFGH"_s << 1 << false;
    QTest::newRow("short rack") << u"AB"_s << 16 << true;
    QTest::newRow("short rack early") << u"AB"_s << 1 << false;
    QTest::newRow("empty rack") << QString() << 16 << false;
}

void TestTrainingRack::rule()
{
    QFETCH(QString, rack);
    QFETCH(int, turn);
    QFETCH(bool, keeps);
    QCOMPARE(trainingrack::keepsRule(rack, trainingrack::ruleFor(turn)), keeps);
}

// The end of a training: the kept tiles and the bag can no longer give a rack of its size that
// keeps the rule.
void TestTrainingRack::canDraw_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("bag");
    QTest::addColumn<int>("turn");
    QTest::addColumn<bool>("can");
    QTest::newRow("full set") << QString() << fullSet() << 1 << true;
    QTest::newRow("consonants only") << QString() << u"BCDFGHKLMN"_s << 16 << false;
    QTest::newRow("one vowel early") << QString() << u"ABCDFGHKLMN"_s << 1 << false;
    QTest::newRow("one vowel late") << QString() << u"ABCDFGHKLMN"_s << 16 << true;
    QTest::newRow("kept vowels") << u"AE"_s << u"BCDFG"_s << 1 << true;
    QTest::newRow("kept consonants, vowel in bag") << u"BCDFGH"_s << u"A"_s << 16 << true;
    QTest::newRow("kept consonants, bag too") << u"BCDFG"_s << u"HKL"_s << 16 << false;
    QTest::newRow("blank fills both") << QString() << u"BCDFGH?"_s << 16 << true;
    QTest::newRow("one blank is not two") << QString() << u"BCDFGH?"_s << 1 << false;
    QTest::newRow("short rack with a blank") << QString() << u"AB?"_s << 1 << true;
    QTest::newRow("short rack too short") << u"A"_s << u"B"_s << 1 << false;
    QTest::newRow("short rack late") << u"A"_s << u"B"_s << 16 << true;
    QTest::newRow("nothing left") << QString() << QString() << 16 << false;
    // Seven tiles are drawn when there are: a bag with the vowels among many consonants may
    // still have to give a rack without them.
    QTest::newRow("rack must take the vowel") << u"BCDFGH"_s << u"KA"_s << 16 << true;
}

void TestTrainingRack::canDraw()
{
    QFETCH(QString, kept);
    QFETCH(QString, bag);
    QFETCH(int, turn);
    QFETCH(bool, can);
    const trainingrack::Rule rule = trainingrack::ruleFor(turn);
    QCOMPARE(trainingrack::canDraw(kept, bag, rule), can);
    SeededRandom random(1);
    QCOMPARE(trainingrack::draw(kept, bag, rule, random).has_value(), can);
}

void TestTrainingRack::canDrawAgreesWithTrying_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 20261213u})
        QTest::addRow("seed %u", seed) << seed;
}

// Counting gives what trying every draw from small bags gives.
void TestTrainingRack::canDrawAgreesWithTrying()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QString alphabet = u"AEÜBCDST?"_s;
    for (int round = 0; round < 400; ++round) {
        QString kept;
        QString bag;
        for (int i = random.bounded(7); i > 0; --i)
            kept += alphabet.at(random.bounded(int(alphabet.size())));
        for (int i = random.bounded(11); i > 0; --i)
            bag += alphabet.at(random.bounded(int(alphabet.size())));
        const int turn = 1 + random.bounded(30);
        const trainingrack::Rule rule = trainingrack::ruleFor(turn);
        if (trainingrack::canDraw(kept, bag, rule) != anyDrawKeepsRule(kept, bag, rule))
            QFAIL(qPrintable(u"seed %1, round %2: kept „%3“, bag „%4“, turn %5"_s.arg(seed)
                                 .arg(round)
                                 .arg(kept, bag)
                                 .arg(turn)));
    }
}

void TestTrainingRack::trainingDrawsKeepRule_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u, 4242u, 20261213u})
        QTest::addRow("seed %u", seed) << seed;
}

// Whole trainings from the full set, with a random part of each rack laid: every rack is as
// large as it can be and keeps the rule of its turn, every tile drawn comes from the bag once,
// and the training ends only when canDraw says no.
void TestTrainingRack::trainingDrawsKeepRule()
{
    QFETCH(quint32, seed);
    SeededRandom random(seed);
    for (int training = 0; training < 20; ++training) {
        QString bag = fullSet();
        QString kept;
        int turn = 1;
        for (;; ++turn) {
            const trainingrack::Rule rule = trainingrack::ruleFor(turn);
            const std::optional<QList<int>> drawn = trainingrack::draw(kept, bag, rule, random);
            const auto failure = [&](const QString& what) {
                return qPrintable(
                    u"seed %1, training %2, turn %3, kept „%4“, bag „%5“: "_s.arg(seed)
                        .arg(training)
                        .arg(turn)
                        .arg(kept, bag)
                    + what);
            };
            if (!drawn) {
                if (trainingrack::canDraw(kept, bag, rule))
                    QFAIL(failure(u"ended early"_s));
                break;
            }
            const QString rack = kept + picked(bag, *drawn);
            if (rack.size() != trainingrack::rackSize(kept, bag))
                QFAIL(failure(u"rack „%1“ not full"_s.arg(rack)));
            if (!trainingrack::keepsRule(rack, rule))
                QFAIL(failure(u"rack „%1“ breaks the rule"_s.arg(rack)));
            QList<int> taken = *drawn;
            std::sort(taken.begin(), taken.end(), std::greater<>());
            if (std::adjacent_find(taken.begin(), taken.end()) != taken.end())
                QFAIL(failure(u"a tile drawn twice"_s));
            for (const int i : taken)
                bag.remove(i, 1);
            // A move lays one to all of the rack's tiles; the rest stay for the next turn.
            kept = rack;
            for (int laid = 1 + random.generator().bounded(int(rack.size())); laid > 0; --laid)
                kept.remove(random.generator().bounded(int(kept.size())), 1);
        }
    }
}

// Drawing again until the rack keeps the rule: every rack that keeps it as often as the
// others, the three that break it never. Seven of three vowels and six consonants.
void TestTrainingRack::everyRackKeepingRuleComesAlike()
{
    const QString bag = u"AEIBCDFGH"_s;
    SeededRandom random(20261213);
    QMap<QList<int>, int> seen;
    constexpr int kDraws = 33000;
    for (int n = 0; n < kDraws; ++n) {
        QList<int> drawn = *trainingrack::draw({}, bag, trainingrack::ruleFor(1), random);
        std::sort(drawn.begin(), drawn.end());
        ++seen[drawn];
    }
    QCOMPARE(seen.size(), 33);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        QVERIFY(trainingrack::keepsRule(picked(bag, it.key()), trainingrack::ruleFor(1)));
        // 1,000 expected, a spread of about 31.
        QVERIFY2(it.value() > 850 && it.value() < 1150, qPrintable(QString::number(it.value())));
    }
}

QTEST_GUILESS_MAIN(TestTrainingRack)
#include "tst_trainingrack.moc"
