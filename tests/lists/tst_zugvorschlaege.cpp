// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"
#include "lists/bestfirst.h"
#include "lists/zugvorschlaege.h"
#include "model/murmex.h"
#include "model/position.h"
#include "model/statestring.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"
#include "suggest/movegenerator.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/graphlexicon.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestZugvorschlaege : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addsTheMovesAfterTidying();
    void addsTwentyFiveNewLines();
    void tiesGoToLongerWordsThenAlphabetical();
    void nothingToSuggest_data();
    void nothingToSuggest();
    void withoutTheGraphNothingIsSuggested_data();
    void withoutTheGraphNothingIsSuggested();
    void eachWordOnceAtItsBestPlacement();
    void eachWordOnceFollowsTheBestFirstOrder();
};

namespace {

QStringList rackOf(const Murmex& m)
{
    QStringList rack;
    for (const Cell& slot : m.bb)
        rack.append(slot.state);
    return rack;
}

QStringList linesWithWord(const Murmex& m, const QString& word)
{
    QStringList lines;
    for (const QString& line : m.Ergebnisliste.lines())
        if (line.mid(4).startsWith(word + u' '))
            lines.append(line);
    return lines;
}

// The rack ENSTADI against ERDE on row H, with words enough for more than 25 moves.
void layErdeAndEnstadi(Murmex& m, Lexicon& lexicon)
{
    fixture::startEmptyGame(m);
    fixture::place(m, u"113E 114R 115D 116E"_s, fixture::fix);
    for (const QChar letter : u"ENSTADI"_s)
        fixture::putOnRack(m, int(letter == u'E' ? 0 : u"ENSTADI"_s.indexOf(letter)), letter);
    lexicon.setOwnWords({u"ERDE"_s, u"ERDEN"_s, u"DEN"_s, u"DIE"_s, u"ES"_s, u"EN"_s, u"ER"_s,
        u"IN"_s, u"AN"_s, u"DA"_s, u"TEE"_s, u"SEE"_s, u"NEST"_s, u"RAD"_s, u"SAND"_s, u"TEST"_s,
        u"ENDE"_s, u"STERN"_s, u"RASEN"_s, u"NASE"_s, u"SEIDE"_s});
}

// The main word of a result line in capitals: a blank is the word's letter like a tile.
QString wordOf(const QString& line)
{
    return line.mid(4).section(u' ', 0, 0).toUpper();
}

} // namespace

// The tile laid this turn goes back to the rack first and takes part in the moves; each move
// of AN through the centre scores 2 × (1 + 1).
void TestZugvorschlaege::addsTheMovesAfterTidying()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::putOnRack(m, 0, u'N');
    fixture::lay(m, 113, u'A');
    fixture::leaveInBag(m, 95);
    m.Ergebnisliste.addItem(u"  9 XY A1 - A2"_s);
    GraphLexicon known;
    Lexicon& lexicon = known.lexicon;
    lexicon.setOwnWords({u"AN"_s});

    mnu_zugvorschläge_Click(m, fake.platform(), lexicon);

    QCOMPARE(m.Ergebnisliste.lines(),
        (QStringList{u"  4 AN G8 - H8"_s, u"  4 AN H7 - H8"_s, u"  4 AN H8 - H9"_s,
            u"  4 AN H8 - I8"_s, u"  9 XY A1 - A2"_s}));
    QCOMPARE(m.ergebnis_sortiert.line(0), u"  9 XY A1 - A2"_s);
    QVERIFY(!m.a[113].showsPicture());
    QVERIFY(m.gelegt.isEmpty());
    QCOMPARE(m.punkte.text(), u"0"_s);
    QCOMPARE(state::letter(m.bb[0].state), u'N');
    QCOMPARE(state::letter(m.bb[1].state), u'A');
    QVERIFY(fake.messages().isEmpty());
}

// Lines already listed stay and do not count: each press adds the next 25 best moves.
void TestZugvorschlaege::addsTwentyFiveNewLines()
{
    Murmex m;
    FakePlatform fake;
    GraphLexicon known;
    Lexicon& lexicon = known.lexicon;
    layErdeAndEnstadi(m, lexicon);
    const QStringList rackBefore = rackOf(m);

    mnu_zugvorschläge_Click(m, fake.platform(), lexicon);
    QCOMPARE(m.Ergebnisliste.count(), 25);
    const QStringList first = m.Ergebnisliste.lines();
    mnu_zugvorschläge_Click(m, fake.platform(), lexicon);
    QCOMPARE(m.Ergebnisliste.count(), 50);
    for (const QString& line : first)
        QVERIFY(m.Ergebnisliste.lines().contains(line));
    // The second press found nothing better than the first.
    int worstFirst = 1000;
    for (const QString& line : first)
        worstFirst = std::min(worstFirst, line.left(4).trimmed().toInt());
    for (const QString& line : m.Ergebnisliste.lines())
        if (!first.contains(line))
            QVERIFY2(line.left(4).trimmed().toInt() <= worstFirst, qPrintable(line));
    QCOMPARE(rackOf(m), rackBefore);
    QVERIFY(fake.messages().isEmpty());
}

// With two blanks and an A on an empty board, every word with one A laid through the centre
// scores 2: the eighteen three-letter moves come first, then AB, then AM in text order.
void TestZugvorschlaege::tiesGoToLongerWordsThenAlphabetical()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::putOnRack(m, 0, u'a');
    fixture::putOnRack(m, 1, u'A');
    fixture::putOnRack(m, 2, u'a');
    fixture::leaveInBag(m, 95);
    GraphLexicon known;
    Lexicon& lexicon = known.lexicon;
    lexicon.setOwnWords({u"ABS"_s, u"ALB"_s, u"ARM"_s, u"JA"_s, u"DA"_s, u"AM"_s, u"AB"_s});

    mnu_zugvorschläge_Click(m, fake.platform(), lexicon);

    QCOMPARE(m.Ergebnisliste.count(), 25);
    QCOMPARE(linesWithWord(m, u"Abs"_s).size(), 6);
    QCOMPARE(linesWithWord(m, u"Alb"_s).size(), 6);
    QCOMPARE(linesWithWord(m, u"Arm"_s).size(), 6);
    QCOMPARE(linesWithWord(m, u"Ab"_s).size(), 4);
    QCOMPARE(linesWithWord(m, u"Am"_s),
        (QStringList{u"  2 Am G8 - H8"_s, u"  2 Am H7 - H8"_s, u"  2 Am H8 - H9"_s}));
    for (const QString& line : m.Ergebnisliste.lines())
        QCOMPARE(line.left(4), u"  2 "_s);
}

void TestZugvorschlaege::nothingToSuggest_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<bool>("bagShown");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing on the rack")
        << u""_s << false << u"Auf dem Bänkchen liegt kein Buchstabe."_s;
    QTest::newRow("the bag shown") << u"ER"_s << true
                                   << u"Solange das Säckchen gezeigt wird, gibt es keine "
                                      u"Zugvorschläge."_s;
    QTest::newRow("no word")
        << u"XQ"_s << false << u"Mit den Buchstaben auf dem Bänkchen lässt sich kein Wort legen."_s;
}

// The list stays as it was and a message says why.
void TestZugvorschlaege::nothingToSuggest()
{
    QFETCH(QString, rack);
    QFETCH(bool, bagShown);
    QFETCH(QString, message);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113E 114S"_s, fixture::fix);
    for (int slot = 0; slot < rack.size(); ++slot)
        fixture::putOnRack(m, slot, rack.at(slot));
    m.bagHidden = !bagShown;
    m.Ergebnisliste.addItem(u" 12 ES H8 - H9"_s);
    liste_aktualisieren(m);
    GraphLexicon known;
    Lexicon& lexicon = known.lexicon;
    lexicon.setOwnWords({u"ES"_s, u"ER"_s, u"RE"_s});

    mnu_zugvorschläge_Click(m, fake.platform(), lexicon);

    QCOMPARE(m.Ergebnisliste.lines(), QStringList{u" 12 ES H8 - H9"_s});
    QCOMPARE(m.ergebnis_sortiert.lines(), QStringList{u" 12 ES H8 - H9"_s});
    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().front().title, u"Zugvorschläge"_s);
    QCOMPARE(fake.messages().front().text, message);
}

void TestZugvorschlaege::withoutTheGraphNothingIsSuggested_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("missing") << false;
    QTest::newRow("damaged") << true;
}

// The board, the rack and the list stay; the message says which file could not be read.
void TestZugvorschlaege::withoutTheGraphNothingIsSuggested()
{
    QFETCH(bool, damaged);
    GraphLexicon known({u"ES"_s, u"ER"_s});
    const QString path = known.lexicon.graphPath();
    QFile graph(path);
    if (damaged) {
        QVERIFY(graph.open(QIODevice::ReadWrite));
        QByteArray bytes = graph.readAll();
        bytes[bytes.size() - 1] = char(bytes.back() ^ 0x01);
        QVERIFY(graph.seek(0));
        QCOMPARE(graph.write(bytes), bytes.size());
        graph.close();
    } else {
        QVERIFY(graph.remove());
    }
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113E"_s, fixture::fix);
    fixture::lay(m, 114, u'S');
    fixture::putOnRack(m, 0, u'R');
    m.Ergebnisliste.addItem(u" 12 ES H8 - H9"_s);
    known.lexicon.setOwnWords({u"RE"_s});

    mnu_zugvorschläge_Click(m, fake.platform(), known.lexicon);

    QCOMPARE(m.Ergebnisliste.lines(), QStringList{u" 12 ES H8 - H9"_s});
    QVERIFY(m.a[114].showsPicture());
    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().front().title, u"Zugvorschläge"_s);
    QCOMPARE(fake.messages().front().text,
        u"Keine Zugvorschläge: die Wortliste "_s + QDir::toNativeSeparators(path)
            + u" konnte nicht gelesen werden."_s);
}

// The blanks and the A of tiesGoToLongerWordsThenAlphabetical: every word scores 2 wherever it
// goes through the centre with the A as a tile, 0 with a blank for the A. Each word comes once,
// with the A a tile, on the squares whose names come first.
void TestZugvorschlaege::eachWordOnceAtItsBestPlacement()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::putOnRack(m, 0, u'a');
    fixture::putOnRack(m, 1, u'A');
    fixture::putOnRack(m, 2, u'a');
    fixture::leaveInBag(m, 95);
    GraphLexicon known({u"ABS"_s, u"ALB"_s, u"ARM"_s, u"JA"_s, u"DA"_s, u"AM"_s, u"AB"_s});
    m.suggestEachWordOnce = true;

    mnu_zugvorschläge_Click(m, fake.platform(), known.lexicon);

    QCOMPARE(m.Ergebnisliste.lines(),
        (QStringList{u"  2 Ab G8 - H8"_s, u"  2 Abs F8 - H8"_s, u"  2 Alb F8 - H8"_s,
            u"  2 Am G8 - H8"_s, u"  2 Arm F8 - H8"_s, u"  2 dA G8 - H8"_s, u"  2 jA G8 - H8"_s}));
    QVERIFY(fake.messages().isEmpty());
}

// Against every placement the search finds, in the one best-first order: the first of each
// word, the 25 best words of them; a second press adds the next words, none twice.
void TestZugvorschlaege::eachWordOnceFollowsTheBestFirstOrder()
{
    Murmex m;
    FakePlatform fake;
    GraphLexicon known({u"EIN"_s, u"EINS"_s, u"DEIN"_s, u"SEIN"_s, u"NIE"_s, u"SIE"_s, u"DIES"_s,
        u"DATEN"_s, u"SEEN"_s, u"AST"_s, u"IST"_s, u"STAND"_s, u"NEID"_s, u"ADE"_s, u"EDEN"_s,
        u"REDE"_s, u"REDEN"_s, u"REIS"_s, u"REST"_s, u"RIESE"_s});
    layErdeAndEnstadi(m, known.lexicon);
    m.suggestEachWordOnce = true;
    std::vector<Placement> all;
    for (const FoundMove& move : findMoves(positionOf(m), known.lexicon))
        all.push_back(move.placement());
    std::stable_sort(all.begin(), all.end(), bestFirst);
    QStringList expected;
    QStringList words;
    for (const Placement& move : all) {
        const QString line = resultline::compose(move);
        if (!words.contains(wordOf(line))) {
            words.append(wordOf(line));
            expected.append(line);
        }
    }
    QVERIFY(expected.size() > 25);

    mnu_zugvorschläge_Click(m, fake.platform(), known.lexicon);
    QStringList first = expected.mid(0, 25);
    first.sort();
    QCOMPARE(m.Ergebnisliste.lines(), first);

    mnu_zugvorschläge_Click(m, fake.platform(), known.lexicon);
    QStringList listedWords;
    for (const QString& line : m.Ergebnisliste.lines())
        listedWords.append(wordOf(line));
    QCOMPARE(listedWords.size(), std::min(50, int(expected.size())));
    listedWords.removeDuplicates();
    QCOMPARE(listedWords.size(), std::min(50, int(expected.size())));
    QVERIFY(fake.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestZugvorschlaege)
#include "tst_zugvorschlaege.moc"
