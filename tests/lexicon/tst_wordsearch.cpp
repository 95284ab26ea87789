// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/lexicon.h"
#include "lexicon/wordquery.h"
#include "lexicon/wordsearch.h"
#include "model/tileset.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Graph words for the search tests, with umlauts, words sharing stems and one word of 15 letters.
const QStringList kGraphWords{u"HAUS"_s, u"HAUT"_s, u"AUS"_s, u"RAUS"_s, u"MAUS"_s, u"LAUS"_s,
    u"HAUSE"_s, u"HAUSTÜR"_s, u"TÜR"_s, u"ÖL"_s, u"ÄRGER"_s, u"REGAL"_s, u"LAGER"_s, u"ERNST"_s,
    u"STERN"_s, u"STERNE"_s, u"NEST"_s, u"NESTER"_s, u"RENTE"_s, u"ERNTE"_s, u"TEE"_s, u"SEE"_s,
    u"ES"_s, u"ER"_s, u"QUARK"_s, u"SAUSE"_s, u"AUSSEN"_s, u"TEST"_s, u"ZU"_s,
    u"ABCDEFGHIJKLMNO"_s};
// The player's own words, none of them in the graph, so a search finds them only through the
// own-word part of the lexicon.
const QStringList kOwnWords{u"SAUS"_s, u"RAUSTE"_s, u"ÖLTEE"_s};

// A word as the comparison sees it: the blanks' letters gathered, not where they stand.
struct Found
{
    QString word;
    int points = 0;
    bool allTiles = false;
    // Sorted, so two results match whatever position each blank took in the word.
    QString blankLetters; // sorted

    bool operator==(const Found&) const = default;
    // Ordered by word alone. Sorting both sides puts equal words together before the vectors are
    // compared.
    bool operator<(const Found& other) const { return word < other.word; }
};

QString sorted(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

// A FoundWord shows a blank's letter in lower case. The word is upper-cased and its lower-case
// letters are gathered as blanks, so QUARk becomes QUARK with blank letters "K".
std::vector<Found> comparable(const std::vector<FoundWord>& words)
{
    std::vector<Found> found;
    for (const FoundWord& w : words) {
        QString blanks;
        for (const QChar c : w.word) {
            if (c.isLower())
                blanks += c.toUpper();
        }
        found.push_back({w.word.toUpper(), w.points, w.allTiles, sorted(blanks)});
    }
    std::sort(found.begin(), found.end());
    return found;
}

// By hand: every word tried against the pattern as a regular expression, and the tiles
// counted against what the word needs beyond the pattern's letters.
std::vector<Found> bruteForce(
    const QStringList& words, const QString& letters, const QString& pattern)
{
    // An empty pattern counts as "*". Then ? becomes ".", * becomes ".*", and any other character
    // stands for itself. The anchored pattern must match the whole word.
    QString expression;
    for (const QChar c : pattern.isEmpty() ? u"*"_s : pattern)
        expression += c == u'?' ? u"."_s : c == u'*' ? u".*"_s : QString(c);
    const QRegularExpression fits(QRegularExpression::anchoredPattern(expression));
    // The pattern's own letters come from the board, so they join the tiles in the pool that a
    // word may draw from.
    const QString patternLetters = QString(pattern).remove(u'?').remove(u'*');

    std::vector<Found> found;
    for (const QString& word : words) {
        // Words shorter than 2 or longer than 15 letters are never found.
        if (word.size() < 2 || word.size() > 15 || !fits.match(word).hasMatch())
            continue;
        int points = 0;
        for (const QChar c : word)
            points += tiles::valueOfLetter(c);
        // Without tiles, every letter counts at full value and no word uses all tiles.
        if (letters.isEmpty()) {
            found.push_back({word, points, false, {}});
            continue;
        }
        std::map<QChar, int> left;
        for (const QChar c : QString(letters + patternLetters))
            ++left[c];
        QString blankLetters;
        // Each letter takes a matching tile or pattern letter if one is left. Otherwise it needs a
        // blank and its value is taken back. For tiles "E?S" and the word SEE, the S and the first
        // E match, and the second E is a blank, so the word is worth 2.
        for (const QChar c : word) {
            if (left[c] > 0) {
                --left[c];
            } else {
                blankLetters += c;
                points -= tiles::valueOfLetter(c);
            }
        }
        // The word is dropped when it needs more blanks than "?" tiles were given.
        if (blankLetters.size() > letters.count(u'?'))
            continue;
        // All tiles are used when the letters beyond the pattern's own equal the number of tiles,
        // blanks included.
        const bool allTiles = word.size() - patternLetters.size() == letters.size();
        found.push_back({word, points, allTiles, sorted(blankLetters)});
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Used only for failure messages. "alle" marks a word that uses all tiles.
QString describe(const std::vector<Found>& words)
{
    QStringList lines;
    for (const Found& f : words)
        lines.append(QStringLiteral("%1 %2%3 [%4]")
                         .arg(f.word)
                         .arg(f.points)
                         .arg(f.allTiles ? u" alle"_s : QString())
                         .arg(f.blankLetters));
    return lines.join(u", ");
}

} // namespace

class TestWordSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void findsWhatTheBruteForceFinds_data();
    void findsWhatTheBruteForceFinds();
    void refusesWhatIsNoQuery_data();
    void refusesWhatIsNoQuery();
    void readsLowerCaseSharpSAndSpaces();
    void ordersAllTilesFirstThenPointsThenAlphabet();
    void umlautsSortWithTheirPlainVowels();
    void countsABlankAsNothing_data();
    void countsABlankAsNothing();
    void showsTheBestOnlyButCountsAll();
    void randomQueriesMatchTheBruteForce_data();
    void randomQueriesMatchTheBruteForce();

private:
    // A lexicon of these words, the own ones joined as the player's.
    const Lexicon& lexicon(const QStringList& graphWords, const QStringList& ownWords = {});

    QTemporaryDir m_dir;
    // The lexicon built last. Each call to lexicon() rewrites the same file and replaces this
    // object, so a reference from an earlier call is valid only until the next one.
    std::unique_ptr<Lexicon> m_lexicon;
};

void TestWordSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A graph that cannot be written stops the whole run with qFatal, since no test could go on
// without it.
const Lexicon& TestWordSearch::lexicon(const QStringList& graphWords, const QStringList& ownWords)
{
    const QString path = m_dir.filePath(u"german.dawg"_s);
    if (!WordGraph::fromWords(graphWords).write(path))
        qFatal("cannot write %s", qPrintable(path));
    m_lexicon = std::make_unique<Lexicon>(path);
    m_lexicon->setOwnWords(ownWords);
    return *m_lexicon;
}

void TestWordSearch::findsWhatTheBruteForceFinds_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("letters") << u"ERNST"_s << QString();
    QTest::newRow("one blank") << u"ERNS?"_s << QString();
    QTest::newRow("two blanks") << u"RN??"_s << QString();
    QTest::newRow("a letter twice") << u"SEET"_s << QString();
    QTest::newRow("umlauts") << u"ÖLTEÜR"_s << QString();
    // One tile never makes a word of two letters, so the result is empty.
    QTest::newRow("one tile makes no word") << u"A"_s << QString();
    QTest::newRow("no known word") << u"XYQ"_s << QString();
    QTest::newRow("15 letters") << u"ABCDEFGHIJKLMNO"_s << QString();
    QTest::newRow("star first") << QString() << u"*AUS?"_s;
    QTest::newRow("star in the middle") << QString() << u"H*S"_s;
    QTest::newRow("star at the end") << QString() << u"HAUS*"_s;
    QTest::newRow("stars around") << QString() << u"*AUS*"_s;
    QTest::newRow("stars repeated") << QString() << u"**A**U*"_s;
    QTest::newRow("star alone") << QString() << u"*"_s;
    QTest::newRow("one letter each") << QString() << u"??"_s;
    QTest::newRow("letters only") << QString() << u"ERNST"_s;
    QTest::newRow("15 one-letter places") << QString() << u"???????????????"_s;
    QTest::newRow("letters fill the pattern") << u"TE"_s << u"*AUS?"_s;
    QTest::newRow("a blank fills the pattern") << u"?"_s << u"*AUS?"_s;
    QTest::newRow("the pattern's letter also a tile") << u"S?"_s << u"*S*"_s;
    QTest::newRow("letters between stars") << u"EEN"_s << u"*ST*"_s;
    QTest::newRow("letters with a star alone") << u"ERNST"_s << u"*"_s;
    // The pattern needs two more letters, but only one tile is given.
    QTest::newRow("letters too few for the pattern") << u"E"_s << u"??ST"_s;
}

// Words found by walking the graph are those a check of every word finds, each once.
void TestWordSearch::findsWhatTheBruteForceFinds()
{
    QFETCH(QString, letters);
    QFETCH(QString, pattern);
    const WordQueryReading reading = readWordQuery(letters, pattern);
    QVERIFY2(reading.query, qPrintable(reading.problem));
    const WordSearchResult result
        = searchWords(lexicon(kGraphWords, kOwnWords), *reading.query, 1000);
    const std::vector<Found> expected = bruteForce(kGraphWords + kOwnWords, letters, pattern);
    const std::vector<Found> found = comparable(result.shown);
    QVERIFY2(found == expected,
        qPrintable(u"found: "_s + describe(found) + u"\nexpected: "_s + describe(expected)));
    QCOMPARE(result.matches, qsizetype(expected.size()));
    QCOMPARE(result.allTilesMatches,
        qsizetype(std::count_if(
            expected.begin(), expected.end(), [](const Found& f) { return f.allTiles; })));
}

void TestWordSearch::refusesWhatIsNoQuery_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("pattern");
    // Only the start of the message is compared, so the rest of its wording may change.
    QTest::addColumn<QString>("problem"); // the start of the message; empty: none

    // Nothing typed, or only spaces, gives no query and also no message.
    QTest::newRow("nothing typed") << QString() << QString() << QString();
    QTest::newRow("spaces only") << u"  "_s << u" "_s << QString();
    QTest::newRow("digit among the letters") << u"AB1"_s << QString() << u"„1“ geht bei den"_s;
    QTest::newRow("star among the letters") << u"AB*"_s << u"H*"_s << u"„*“ geht bei den"_s;
    QTest::newRow("hyphen in the pattern") << u"AB"_s << u"A-B"_s << u"„-“ geht im Muster"_s;
    QTest::newRow("foreign letter in the pattern") << QString() << u"CAFÉ"_s << u"„É“ geht im"_s;
    QTest::newRow("16 letters") << u"ABCDEFGHIJKLMNOP"_s << QString() << u"Höchstens 15"_s;
    QTest::newRow("three blanks") << u"AB???"_s << QString() << u"Höchstens zwei Blankos"_s;
    QTest::newRow("16 places") << QString() << u"*ABCDEFGHIJKLMNO?*"_s
                               << u"Ein Muster hat höchstens 15"_s;
}

void TestWordSearch::refusesWhatIsNoQuery()
{
    QFETCH(QString, letters);
    QFETCH(QString, pattern);
    QFETCH(QString, problem);
    const WordQueryReading reading = readWordQuery(letters, pattern);
    QVERIFY(!reading.query);
    // startsWith of an empty string is always true. The second condition is what makes the empty
    // rows require an empty message.
    QVERIFY2(reading.problem.startsWith(problem) && reading.problem.isEmpty() == problem.isEmpty(),
        qPrintable(reading.problem));
}

// Typed as it comes: lower case counts as upper case, "ß" as the "SS" the tiles spell.
void TestWordSearch::readsLowerCaseSharpSAndSpaces()
{
    // "e rß?" reads as E, R, S, S and one blank: five tiles with two S, the space ignored. "*ä ?"
    // reads as three places: any letters, Ä, and one letter.
    const WordQueryReading reading = readWordQuery(u"e rß?", u"*ä ?");
    QVERIFY(reading.query && reading.query->tiles);
    const SearchTiles& tiles = *reading.query->tiles;
    QCOMPARE(tiles.size(), 5);
    QCOMPARE(tiles.blanks, 1);
    QCOMPARE(int(tiles.count[letters::label(u'S')]), 2);
    QCOMPARE(int(tiles.count[letters::label(u'E')]), 1);
    const std::vector<PatternPlace>& pattern = reading.query->pattern;
    QCOMPARE(pattern.size(), std::size_t(3));
    QVERIFY(pattern[0].kind == PatternPlace::Kind::AnyLetters);
    QVERIFY(pattern[1].kind == PatternPlace::Kind::Letter);
    QCOMPARE(pattern[1].label, letters::label(u'Ä'));
    QVERIFY(pattern[2].kind == PatternPlace::Kind::OneLetter);
}

void TestWordSearch::ordersAllTilesFirstThenPointsThenAlphabet()
{
    // None of these words is in kGraphWords. HAUSE needs an E the tiles lack, so it is not found.
    const Lexicon& words
        = lexicon({u"HAUS"_s, u"AUS"_s, u"SAU"_s, u"HAU"_s, u"AH"_s, u"SH"_s, u"HAUSE"_s});
    const WordSearchResult result = searchWords(words, *readWordQuery(u"SUAH", {}).query, 100);
    QStringList order;
    for (const FoundWord& w : result.shown)
        order.append(w.word + u' ' + QString::number(w.points));
    // HAUS uses all four tiles and leads. HAU follows with more points, and the 3-point words
    // follow alphabetically.
    QCOMPARE(order,
        (QStringList{u"HAUS 5"_s, u"HAU 4"_s, u"AH 3"_s, u"AUS 3"_s, u"SAU 3"_s, u"SH 3"_s}));
    QVERIFY(result.shown.front().allTiles);
    QVERIFY(!result.shown.back().allTiles);
}

// Ä with A, Ü with U, as a German dictionary has them, not after Z.
void TestWordSearch::umlautsSortWithTheirPlainVowels()
{
    const Lexicon& words = lexicon({u"JS"_s, u"VS"_s, u"ÜS"_s, u"ÄS"_s, u"ES"_s});
    const WordSearchResult result = searchWords(words, *readWordQuery({}, u"?S").query, 100);
    QStringList order;
    for (const FoundWord& w : result.shown)
        order.append(w.word);
    // ES stands last because points come before letters. Among the others, Ä sorts as A, before J,
    // and Ü sorts as U, before V.
    QCOMPARE(order, (QStringList{u"ÄS"_s, u"JS"_s, u"ÜS"_s, u"VS"_s, u"ES"_s}));
}

void TestWordSearch::countsABlankAsNothing_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("word"); // as shown, a blank's letter in lower case
    QTest::addColumn<int>("points");

    // A blank's letter is worth nothing: QUARK is worth 17 with tiles and 13 when a blank stands
    // for the K.
    QTest::newRow("tiles") << u"QUARK"_s << QString() << u"QUARK"_s << 17;
    QTest::newRow("a blank for the K") << u"QUAR?"_s << QString() << u"QUARk"_s << 13;
    // Two blanks spell ZU, shown in lower case and worth 0.
    QTest::newRow("two blanks") << u"??"_s << QString() << u"zu"_s << 0;
    QTest::newRow("pattern alone counts every letter") << QString() << u"Q*K"_s << u"QUARK"_s << 17;
    // The pattern's letters lie on the board and count at full value; only the blank's K is lost.
    QTest::newRow("the pattern's letters count") << u"AR?"_s << u"QU*"_s << u"QUARk"_s << 13;
    // The board holds the first E the pattern fits; the tile is the second.
    QTest::newRow("blank where the board leaves a place") << u"E?"_s << u"*E*"_s << u"sEE"_s << 2;
    // The real E is used before the blank, so the blank is the second E.
    QTest::newRow("a tile before a blank") << u"E?S"_s << QString() << u"SEe"_s << 2;
}

void TestWordSearch::countsABlankAsNothing()
{
    QFETCH(QString, letters);
    QFETCH(QString, pattern);
    QFETCH(QString, word);
    QFETCH(int, points);
    const WordSearchResult result
        = searchWords(lexicon(kGraphWords), *readWordQuery(letters, pattern).query, 1000);
    // The search is made without regard to case, because blank letters come back in lower case.
    const auto found = std::find_if(result.shown.begin(), result.shown.end(),
        [&](const FoundWord& w) { return w.word.toUpper() == word.toUpper(); });
    QVERIFY(found != result.shown.end());
    QCOMPARE(found->word, word);
    QCOMPARE(found->points, points);
}

void TestWordSearch::showsTheBestOnlyButCountsAll()
{
    const Lexicon& words = lexicon(kGraphWords);
    const WordQuery query = *readWordQuery({}, u"*"_s).query;
    const WordSearchResult all = searchWords(words, query, 1000);
    const WordSearchResult best = searchWords(words, query, 3);
    // "*" fits every graph word, and the count covers all of them although only three are shown.
    QCOMPARE(best.matches, qsizetype(kGraphWords.size()));
    // The three shown are the first three of the full list, so the limit cuts an ordered list and
    // does not change its order.
    QCOMPARE(best.shown, std::vector<FoundWord>(all.shown.begin(), all.shown.begin() + 3));
    QCOMPARE(best.shown.front().word, u"ABCDEFGHIJKLMNO"_s);
}

void TestWordSearch::randomQueriesMatchTheBruteForce_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::addRow("seed %u", seed) << seed;
}

// Random words over few letters, so that many fit, and random tiles and patterns.
void TestWordSearch::randomQueriesMatchTheBruteForce()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // A small alphabet makes many random words fit the random tiles and patterns.
    const QString alphabet = u"AEHNRSTÄÜ"_s;
    const auto randomText = [&](int length, const QString& symbols) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += symbols.at(random.bounded(int(symbols.size())));
        return text;
    };
    QStringList graphWords, ownWords;
    // Lengths from 2 to 8, which lie within the bounds that bruteForce keeps.
    for (int i = 0; i < 300; ++i)
        graphWords.append(randomText(random.bounded(2, 9), alphabet));
    // Odd seeds search the German graph alone, even ones both graphs together.
    for (int i = 0; seed % 2 == 0 && i < 40; ++i)
        ownWords.append(randomText(random.bounded(2, 9), alphabet));
    graphWords.removeDuplicates();
    ownWords.removeDuplicates();
    // A word present in both lists is found once, so the brute-force list is deduplicated after
    // joining.
    QStringList allWords = graphWords + ownWords;
    allWords.removeDuplicates();
    const Lexicon& words = lexicon(graphWords, ownWords);

    for (int step = 0; step < 300; ++step) {
        // A quarter of the queries have no tiles. The rest have 1 to 7 letters and up to two
        // blanks.
        const QString letters = random.bounded(4) == 0
            ? QString()
            : randomText(random.bounded(1, 8), alphabet) + QString(random.bounded(3), u'?');
        // A third of the patterns are empty. The rest have 1 to 5 symbols, with "?" and "*" mixed
        // among the letters.
        const QString pattern = random.bounded(3) == 0
            ? QString()
            : randomText(random.bounded(1, 6), alphabet + u"???**"_s);
        const WordQueryReading reading = readWordQuery(letters, pattern);
        // Queries that readWordQuery refuses, such as ones with neither tiles nor pattern, are
        // skipped.
        if (!reading.query)
            continue;
        const std::vector<Found> found
            = comparable(searchWords(words, *reading.query, 100000).shown);
        const std::vector<Found> expected = bruteForce(allWords, letters, pattern);
        QVERIFY2(found == expected,
            qPrintable(
                QStringLiteral("seed %1, step %2, letters \"%3\", pattern \"%4\"\nfound: %5\n"
                               "expected: %6")
                    .arg(seed)
                    .arg(step)
                    .arg(letters, pattern, describe(found), describe(expected))));
    }
}

QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
