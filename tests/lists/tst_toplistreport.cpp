// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/bestfirst.h"
#include "lists/toplistreport.h"
#include "lists/zugvorschlaege.h"
#include "model/murmex.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/graphlexicon.h"
#include "support/randomrack.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestTopListReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndSums();
    void nothingToCompare_data();
    void nothingToCompare();
    void theTopTwentyAreTheFirstSuggestions_data();
    void theTopTwentyAreTheFirstSuggestions();
};

namespace {

// The only words the graph knows in the first two tests. The report treats any other spelling,
// such as SAU, as no word.
const QStringList kWords{u"HAUS"_s, u"HAU"_s, u"AUS"_s, u"HA"_s, u"US"_s};

// H A U S for the rack of an empty board, H and A of it laid this turn on H8 and H9 and the
// player's lines kept.
void layHausWithLines(Murmex& m, const QStringList& lines)
{
    // H and A are laid movable this turn and U and S wait on the rack. The report counts the laid
    // tiles back on the rack, as if the player still held all of H A U S.
    fixture::startEmptyGame(m);
    fixture::lay(m, 113, u'H');
    fixture::lay(m, 114, u'A');
    fixture::putOnRack(m, 0, u'U');
    fixture::putOnRack(m, 1, u'S');
    for (const QString& line : lines)
        m.Ergebnisliste.addItem(line);
    // The visible list is refreshed after the player's lines are added, before the report is asked
    // for.
    liste_aktualisieren(m);
}

} // namespace

// The tiles laid this turn count back on the rack. By hand:
// the eight HAUS through H8 make 10, the six HAU 8, the six AUS 6.
void TestTopListReport::rowsAndSums()
{
    Murmex m;
    FakePlatform fake;
    GraphLexicon words(kWords);
    layHausWithLines(m,
        {u" 10 HAUS H8 - H11"_s, u"  8 HAU F8 - H8"_s, u"  9 HAU H8 - H10"_s, u"  6 SAU H8 - H10"_s,
            u"  4 US H8 - H9"_s});

    const std::optional<TopListReport> report = topListReport(m, fake.platform(), words.lexicon);

    QVERIFY(report);
    QVERIFY(fake.messages().isEmpty());
    // best always holds the true Top 20. Each row has its rank, the line, a verdict and whether
    // the player found it.
    QCOMPARE(report->best.size(), 20);
    QCOMPARE(report->best[6],
        (TopListReport::Row{u"7."_s, u" 10 HAUS H8 - H11"_s, u"gefunden"_s, true}));
    QCOMPARE(
        report->best[8], (TopListReport::Row{u"9."_s, u"  8 HAU F8 - H8"_s, u"gefunden"_s, true}));
    QCOMPARE(
        report->best[13], (TopListReport::Row{u"14."_s, u"  8 HAU H8 - J8"_s, u"fehlt"_s, false}));
    const auto found = std::count_if(report->best.begin(), report->best.end(),
        [](const TopListReport::Row& row) { return row.found; });
    QCOMPARE(found, 2);
    // Player lines outside the true Top 20 are listed without a rank, with the reason: a wrong
    // score, a spelling not in the graph, or too low a score.
    QCOMPARE(report->others,
        (QList<TopListReport::Row>{
            {{}, u"  9 HAU H8 - H10"_s, u"falsche Punktzahl (richtig: 8)"_s, false},
            {{}, u"  6 SAU H8 - H10"_s, u"kein Wort: SAU"_s, false},
            {{}, u"  4 US H8 - H9"_s, u"zu niedrig"_s, false}}));
    // The player's five lines sum to 10+8+9+6+4 = 37 against 50 for the true Top 5. With only five
    // lines, the Top 10 and Top 20 have no player sum, shown as "–".
    QCOMPARE(report->sums,
        (QStringList{u"Top 5: 37 von 50"_s, u"Top 10: – von 96"_s, u"Top 20: – von 164"_s}));
    const QString text = report->text();
    // A ranked row is the rank, the line, three spaces and the verdict, with each row ending in
    // CRLF. Unranked rows leave out the rank.
    QVERIFY2(text.contains(u"\r\n 7.  10 HAUS H8 - H11   gefunden\r\n"_s), qPrintable(text));
    QVERIFY2(text.contains(u"\r\n  6 SAU H8 - H10   kein Wort: SAU\r\n"_s), qPrintable(text));
    QVERIFY2(text.endsWith(u"\r\nTop 20: – von 164\r\n"_s), qPrintable(text));
}

void TestTopListReport::nothingToCompare_data()
{
    QTest::addColumn<bool>("bagShown");
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<bool>("withRack");
    QTest::addColumn<bool>("withGraph");
    QTest::addColumn<QString>("message");

    // Each row breaks exactly one of the conditions the report needs and keeps all the others.
    QTest::newRow("the bag shown") << true << true << true << true
                                   << u"Solange das Säckchen gezeigt wird, lässt sich die "
                                      u"Top-Liste nicht prüfen."_s;
    QTest::newRow("an empty list")
        << false << false << true << true
        << u"In der Ergebnisliste steht noch kein Zug. Erst Züge mit „Wort in Top-Liste "
           u"übernehmen“ sammeln, dann die Top-Liste prüfen."_s;
    QTest::newRow("an empty rack")
        << false << true << false << true << u"Auf dem Bänkchen liegt kein Buchstabe."_s;
    // The path is added below.
    QTest::newRow("no word graph")
        << false << true << true << false << u"Keine Prüfung der Top-Liste: die Wortliste "_s;
}

// A message says why, and there is no window to show.
void TestTopListReport::nothingToCompare()
{
    QFETCH(bool, bagShown);
    QFETCH(bool, withLines);
    QFETCH(bool, withRack);
    QFETCH(bool, withGraph);
    QFETCH(QString, message);
    Murmex m;
    FakePlatform fake;
    GraphLexicon words(kWords);
    if (!withGraph) {
        // Removing the graph file makes it unreadable, and the message then ends with its path in
        // native separators.
        QVERIFY(QFile::remove(words.lexicon.graphPath()));
        message += QDir::toNativeSeparators(words.lexicon.graphPath())
            + u" konnte nicht gelesen werden."_s;
    }
    fixture::startEmptyGame(m);
    fixture::place(m, u"113H 114A"_s, fixture::fix);
    if (withRack)
        fixture::putOnRack(m, 0, u'S');
    if (withLines)
        m.Ergebnisliste.addItem(u"  4 HA H8 - H9"_s);
    liste_aktualisieren(m);
    // bagHidden is the reverse of the row's bagShown.
    m.bagHidden = !bagShown;

    // No report is returned, and exactly one message with the fixed title says why.
    QVERIFY(!topListReport(m, fake.platform(), words.lexicon));

    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().front().title, u"Top-Liste prüfen"_s);
    QCOMPARE(fake.messages().front().text, message);
}

void TestTopListReport::theTopTwentyAreTheFirstSuggestions_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 20261213u, 4242u, 99u, 31337u})
        QTest::addRow("seed %u", seed) << seed;
}

// Whatever the rack and the tiles laid from it, the true Top 20 are the first twenty moves
// "Zugvorschläge" suggests on an empty list, in the same order.
void TestTopListReport::theTopTwentyAreTheFirstSuggestions()
{
    QFETCH(quint32, seed);
    GraphLexicon words(fixture::kErdeWords);
    const auto lay = [seed](Murmex& m) {
        // A fresh generator with the test's seed gives both models the same fixed word, the same
        // rack letters and the same laid tiles.
        QRandomGenerator random(seed);
        fixture::fixErde(m);
        // Zero to two tiles are laid down from square 129 in steps of 15. The rest go on rack
        // slots from i on, so the slots whose tiles were laid stay empty.
        const int laid = random.bounded(3);
        for (int i = 0; i < 7; ++i) {
            const QChar letter = fixture::randomRackLetter(random);
            if (i < laid)
                fixture::lay(m, 129 + 15 * i, letter);
            else
                fixture::putOnRack(m, i, letter);
        }
    };
    Murmex suggested;
    lay(suggested);
    FakePlatform fake;
    mnu_zugvorschläge_Click(suggested, fake.platform(), words.lexicon);
    std::vector<Placement> first;
    for (const QString& line : suggested.Ergebnisliste.lines())
        first.push_back(*resultline::read(line));
    // The suggestions are sorted with bestFirst and the first kTop composed back into lines. That
    // gives the expected Top 20.
    std::sort(first.begin(), first.end(), bestFirst);
    QStringList expected;
    for (std::size_t i = 0; i < first.size() && i < TopListCheck::kTop; ++i)
        expected.append(resultline::compose(first[i]));

    Murmex checked;
    lay(checked);
    // One unrelated line is enough so that the list is not empty, which the report needs before it
    // checks anything.
    checked.Ergebnisliste.addItem(u" 99 XY A1 - A2"_s);
    const std::optional<TopListReport> report
        = topListReport(checked, fake.platform(), words.lexicon);

    QVERIFY2(report, qPrintable(u"seed %1"_s.arg(seed)));
    QStringList best;
    for (const TopListReport::Row& row : report->best)
        best.append(row.line);
    if (best != expected)
        qWarning("seed %u", seed);
    QCOMPARE(best, expected);
}

QTEST_GUILESS_MAIN(TestTopListReport)
#include "tst_toplistreport.moc"
