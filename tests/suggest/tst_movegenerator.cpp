// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"
#include "lists/candidatelist.h"
#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/position.h"
#include "model/statestring.h"
#include "scoring/resultline.h"
#include "suggest/movegenerator.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "tiles/laymove.h"
#include "tiles/turncommands.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows that
// the slot of the same name without it runs once per row.
class TestMoveGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameMovesAsBruteForce_data();
    void sameMovesAsBruteForce();
};

namespace {

// Short words over the frequent letters, so that small racks find many moves.
const QStringList kWords = {u"AB"_s, u"AM"_s, u"AN"_s, u"DA"_s, u"DU"_s, u"EI"_s, u"ER"_s, u"ES"_s,
    u"IN"_s, u"JA"_s, u"NE"_s, u"NU"_s, u"RE"_s, u"EN"_s, u"AS"_s, u"ÄH"_s, u"TE"_s, u"ALT"_s,
    u"AST"_s, u"BAD"_s, u"DAS"_s, u"DEN"_s, u"DER"_s, u"EIN"_s, u"ENDE"_s, u"ERDE"_s, u"ESEL"_s,
    u"HAUS"_s, u"IST"_s, u"NASE"_s, u"NEST"_s, u"RAD"_s, u"RAT"_s, u"ROT"_s, u"SAND"_s, u"SEE"_s,
    u"TAT"_s, u"TEE"_s, u"UND"_s, u"ÖDE"_s, u"ÜBER"_s, u"BÄR"_s, u"TÜR"_s, u"NUN"_s, u"SINN"_s,
    u"REDEN"_s, u"RASEN"_s, u"STERN"_s, u"TANNE"_s, u"ERNTE"_s, u"RENNE"_s, u"NENNE"_s, u"SENDE"_s,
    u"TRETEN"_s, u"ARTEN"_s, u"ASTER"_s, u"RASTE"_s, u"RESTE"_s};

// The board is 15 by 15; Letters indexes rows and columns from 0, while board::rowOf, columnOf and
// squareAt count from 1.
constexpr int kSize = 15;

// The board as letters: an empty square is a null character, a blank's letter lower case.
using Letters = std::array<std::array<QChar, kSize>, kSize>;

// Squares are numbered 1 to board::kSquareCount; each is mapped to its 0-based row and column, and
// a square without a tile keeps the null character the brace initialisation gives it.
Letters lettersOf(const Murmex& m)
{
    Letters board{};
    for (int n = 1; n <= board::kSquareCount; ++n)
        if (state::holdsTile(m.a[n].state))
            board[board::rowOf(n) - 1][board::columnOf(n) - 1] = state::letter(m.a[n].state);
    return board;
}

// Scans bag cells 1 to 102 for a tile still showing its picture; a lower-case letter means a
// blank, which is looked for as '_'.
bool inBag(const Murmex& m, QChar letter)
{
    const QChar wanted = letter.isLower() ? QChar(u'_') : letter;
    for (int n = 1; n <= 102; ++n)
        if (m.s[n].showsPicture() && tiles::letterOf(n) == wanted)
            return true;
    return false;
}

// Words written across or down, crossing whatever lies there; the board need not be a game
// that could have been played, and a word it spells by chance need not be known.
void writeWords(Murmex& m, QRandomGenerator& random, int count, bool throughCentre)
{
    // Each word goes on a random row or column from 4 to 10, since bounded excludes its upper end,
    // and starts at 2 or later, early enough that its last letter stays at least two squares from
    // the edge.
    for (int w = 0; w < count; ++w) {
        const QString word = kWords.at(random.bounded(int(kWords.size())));
        const bool down = random.bounded(2) == 1;
        int line = random.bounded(4, 11);
        int start = random.bounded(2, kSize - int(word.size()) - 1);
        // The first word is put on the centre line (7 from 0) with a start 7 - k for some k below
        // its length, so it always covers the centre; for ENDE with k = 2 it fills places 5 to 8.
        if (w == 0 && throughCentre) {
            line = 7;
            start = 7 - random.bounded(int(word.size()));
        }
        for (int i = 0; i < word.size(); ++i) {
            // Down runs the word along the rows with the column fixed at line + 1; across fixes
            // the row.
            const int square = down ? board::squareAt(start + i + 1, line + 1)
                                    : board::squareAt(line + 1, start + i + 1);
            // Now and then a blank stands for the letter.
            const QChar letter = random.bounded(12) == 0 ? word.at(i).toLower() : word.at(i);
            // A filled square keeps the letter already there, so crossing words share it or break,
            // and a letter the bag has run out of is skipped, since taking it from the bag would
            // end the test.
            if (!state::holdsTile(m.a[square].state) && inBag(m, letter))
                fixture::fix(m, square, letter);
        }
    }
}

// Fills rack slots from `from` up to size - 1, the earlier slots already holding the blanks; it
// draws tile numbers 1 to 100 and draws again whenever that tile has left the bag.
void drawRack(Murmex& m, QRandomGenerator& random, int from, int size)
{
    int slot = from;
    while (slot < size) {
        const int n = random.bounded(1, 101);
        if (m.s[n].showsPicture())
            fixture::putOnRack(m, slot++, tiles::letterOf(n));
    }
}

// A move as the tiles it lays: "113a 114B", in square order.
QString keyOf(const FoundMove& move)
{
    // Only the tiles the move lays go into the key, not those it runs through, so it matches
    // BruteForce::key, which lists only rack tiles.
    QStringList tiles;
    for (int i = 0; i < move.length; ++i)
        if (move.isLaid(i))
            tiles.append(QString::number(move.squareAt(i)) + move.letterAt(i));
    return tiles.join(u' ');
}

// The moves with their points, in a fixed order.
QStringList scoredKeys(const std::vector<FoundMove>& moves)
{
    QStringList keys;
    for (const FoundMove& move : moves)
        keys.append(keyOf(move) + u" = "_s + QString::number(move.score));
    // Sorting makes two lists comparable whatever order the generator returned the moves in.
    keys.sort();
    return keys;
}

// Line is the 0-based row and place the 0-based column, whichever way the move runs; place() swaps
// them for down moves.
struct Tile
{
    int line;
    int place;
    QChar letter;
};

// Tries placements by recursion on its own copy of the board, writing each letter into m_board and
// undoing it afterwards; m_laid holds the tiles of the placement being tried, and each legal one
// is kept as a key in m_moves.
class BruteForce
{
public:
    BruteForce(const Murmex& m, const Lexicon& lexicon)
        : m_board(lettersOf(m))
        , m_lexicon(lexicon)
    {
        // A blank rack tile becomes '_' so that place() tries it as every letter.
        for (const Cell& slot : m.bb)
            if (state::holdsTile(slot.state))
                m_rack.append(state::isBlank(slot.state) ? QChar(u'_') : state::letter(slot.state));
        // m_empty stays true only if every square is null, i.e. this is the first move.
        for (const auto& line : m_board)
            for (QChar c : line)
                m_empty = m_empty && c.isNull();
    }

    // Every line, every start, every order of every choice of rack tiles, a blank as every
    // letter; the tiles go on the empty squares from the start on.
    std::set<QString> moves()
    {
        // m_down is a member because at() reads it; the same move can be reached from several
        // starts and a one-tile move in both directions, and the set keeps each once.
        for (m_down = 0; m_down < 2; ++m_down)
            for (int line = 0; line < kSize; ++line)
                for (int start = 0; start < kSize; ++start) {
                    std::vector<bool> used(m_rack.size(), false);
                    place(line, start, used);
                }
        return m_moves;
    }

private:
    // Across, line is the row; down, line is the column, so one loop walks either.
    QChar& at(int line, int place) { return m_down ? m_board[place][line] : m_board[line][place]; }

    // Skipping the filled squares from `from` puts each tile on the next empty square of the line;
    // the search stops at the edge or once seven tiles are laid.
    void place(int line, int from, std::vector<bool>& used)
    {
        int p = from;
        while (p < kSize && !at(line, p).isNull())
            ++p;
        if (p == kSize || m_laid.size() == 7)
            return;
        QString tried;
        for (int k = 0; k < m_rack.size(); ++k) {
            // A letter already tried on this square is not tried again, so a rack of E, E, N gives
            // each placement once; the blank is tried once too and stands for all 29 letters.
            if (used[k] || tried.contains(m_rack[k]))
                continue;
            tried += m_rack[k];
            const QString choices
                = m_rack[k] == u'_' ? u"abcdefghijklmnopqrstuvwxyzäöü"_s : QString(m_rack[k]);
            used[k] = true;
            for (QChar letter : choices) {
                at(line, p) = letter;
                m_laid.push_back({m_down ? p : line, m_down ? line : p, letter});
                // Every partial placement is checked before it is extended, so moves of every
                // length from 1 to 7 are collected.
                if (isLegal())
                    m_moves.insert(key());
                place(line, p + 1, used);
                m_laid.pop_back();
                // Clearing the square after the recursion leaves the board as it was for the next
                // letter.
                at(line, p) = QChar();
            }
            used[k] = false;
        }
    }

    // The map orders the tiles by square number, giving the same "113a 114B" form as keyOf.
    QString key() const
    {
        std::map<int, QChar> bySquare;
        for (const Tile& tile : m_laid)
            bySquare[board::squareAt(tile.line + 1, tile.place + 1)] = tile.letter;
        QStringList tiles;
        for (const auto& [square, letter] : bySquare)
            tiles.append(QString::number(square) + letter);
        return tiles.join(u' ');
    }

    // The word through (row, column) along one direction, upper case.
    QString wordThrough(int row, int column, bool down) const
    {
        const int dr = down ? 1 : 0;
        const int dc = down ? 0 : 1;
        int r = row;
        int c = column;
        while (r - dr >= 0 && c - dc >= 0 && !m_board[r - dr][c - dc].isNull()) {
            r -= dr;
            c -= dc;
        }
        QString word;
        for (; r < kSize && c < kSize && !m_board[r][c].isNull(); r += dr, c += dc)
            word += m_board[r][c].toUpper();
        return word;
    }

    bool isLaid(int row, int column) const
    {
        return std::any_of(m_laid.begin(), m_laid.end(),
            [&](const Tile& t) { return t.line == row && t.place == column; });
    }

    // A placement touches when a laid tile has a neighbour holding an earlier tile; on an empty
    // board it must cover the centre instead, and with the centre still empty nothing is legal.
    bool isLegal() const
    {
        bool touches = false;
        for (const Tile& t : m_laid) {
            const int neighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& d : neighbours) {
                const int r = t.line + d[0];
                const int c = t.place + d[1];
                if (r >= 0 && r < kSize && c >= 0 && c < kSize && !m_board[r][c].isNull()
                    && !isLaid(r, c))
                    touches = true;
            }
        }
        if (m_empty)
            touches = isLaid(7, 7);
        if (!touches || m_board[7][7].isNull())
            return false;
        // The laid tiles run unbroken: the word along the line holds them all.
        const Tile& first = m_laid.front();
        const bool down = m_down == 1;
        const QString main = wordThrough(first.line, first.place, down);
        int laidInMain = 0;
        for (const Tile& t : m_laid)
            laidInMain += (down ? t.place == first.place : t.line == first.line) ? 1 : 0;
        if (laidInMain != int(m_laid.size()))
            return false;
        // At least one word of two letters or more is needed: a lone tile on the centre of an
        // empty board forms none and is refused.
        bool anyWord = false;
        if (main.size() >= 2) {
            if (!m_lexicon.contains(main))
                return false;
            anyWord = true;
        }
        // Every laid tile's cross word of two letters or more must be known too.
        for (const Tile& t : m_laid) {
            const QString cross = wordThrough(t.line, t.place, !down);
            if (cross.size() >= 2) {
                if (!m_lexicon.contains(cross))
                    return false;
                anyWord = true;
            }
        }
        return anyWord;
    }

    // The board is changed and restored while the search runs; the lexicon is only referenced, so
    // it must outlive the search.
    Letters m_board;
    const Lexicon& m_lexicon;
    QList<QChar> m_rack;
    bool m_empty = true;
    int m_down = 0;
    std::vector<Tile> m_laid;
    std::set<QString> m_moves;
};

} // namespace

// Each row gives a seed, the number of words written, the rack size, how many rack tiles are
// blanks, and whether the first word covers the centre.
void TestMoveGenerator::sameMovesAsBruteForce_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("rackSize");
    QTest::addColumn<int>("blanks");
    QTest::addColumn<bool>("throughCentre");
    for (quint32 seed = 1; seed <= 10; ++seed)
        QTest::addRow("seed %u, five tiles", seed) << seed << 4 << 5 << 0 << true;
    for (quint32 seed = 11; seed <= 16; ++seed)
        QTest::addRow("seed %u, one blank", seed) << seed << 3 << 4 << 1 << true;
    for (quint32 seed = 17; seed <= 20; ++seed)
        QTest::addRow("seed %u, two blanks", seed) << seed << 3 << 3 << 2 << true;
    for (quint32 seed = 21; seed <= 23; ++seed)
        QTest::addRow("seed %u, empty board", seed) << seed << 0 << 5 << 0 << true;
    // With throughCentre false the words may leave the centre empty, and then the brute force
    // counts no placement legal.
    for (quint32 seed = 24; seed <= 26; ++seed)
        QTest::addRow("seed %u, centre empty", seed) << seed << 2 << 5 << 0 << false;
    // Blanks beside tiles of the same letters: each blank may stand on any of their squares.
    for (quint32 seed = 27; seed <= 30; ++seed)
        QTest::addRow("seed %u, two blanks, four tiles", seed) << seed << 3 << 4 << 2 << true;
}

// The generator finds exactly the moves a search of every placement finds, and each scores
// what laying it shows; the same whether the words are the player's own or the German
// graph's.
void TestMoveGenerator::sameMovesAsBruteForce()
{
    QFETCH(quint32, seed);
    QFETCH(int, words);
    QFETCH(int, rackSize);
    QFETCH(int, blanks);
    QFETCH(bool, throughCentre);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    QRandomGenerator random(seed);
    // The blanks go to the rack before the words are written, since writeWords may use blanks on
    // the board and the bag might then hold none for the rack.
    for (int slot = 0; slot < blanks; ++slot)
        fixture::putOnRack(m, slot, u'a');
    writeWords(m, random, words, throughCentre);
    drawRack(m, random, blanks, rackSize);
    // With no words the move is a first move, and the bag is thinned to the 95 tiles the
    // first-move scoring takes.
    if (words == 0)
        fixture::leaveInBag(m, 95);
    // One lexicon has no graph file and only the test's own words; the other has only a word graph
    // built from the same words in a temporary folder, and both must give the same moves with the
    // same scores.
    Lexicon lexicon{QString()};
    lexicon.setOwnWords(kWords);
    QTemporaryDir folder;
    const QString graphFile = folder.filePath(u"words.dawg"_s);
    QVERIFY(WordGraph::fromWords(kWords).write(graphFile));
    const Lexicon graphAlone{graphFile};

    const std::vector<FoundMove> moves = findMoves(positionOf(m), lexicon);
    QCOMPARE(scoredKeys(findMoves(positionOf(m), graphAlone)), scoredKeys(moves));
    std::set<QString> found;
    for (const FoundMove& move : moves)
        found.insert(keyOf(move));
    // The guard prints the seed if a comparison below ends the test early; it is dismissed once
    // every check has passed.
    auto failed = qScopeGuard([seed] { qWarning("seed %u", seed); });
    // A set as large as the list means no move was listed twice.
    QCOMPARE(found.size(), moves.size());
    const std::set<QString> expected = BruteForce(m, lexicon).moves();
    // Both sets iterate in sorted order, so the lists compare element by element.
    QCOMPARE(
        QStringList(found.begin(), found.end()), QStringList(expected.begin(), expected.end()));

    // Every move is laid on the same game in turn; the score shown must equal the generator's
    // score.
    for (const FoundMove& move : moves) {
        layMove(m, fake.platform(), move.placement());
        QCOMPARE(m.punkte.text(), QString::number(move.score));
        if (move.score > 0) {
            Command6_Click(m, fake.platform());
            // The result list must hold only this move's line, so it must be empty before
            // Command6_Click.
            QCOMPARE(m.Ergebnisliste.lines(), QStringList{resultline::compose(move.placement())});
            mnu_alles_öschen_Click(m);
        }
        Command1_Click(m);
    }
    failed.dismiss();
}

// The test needs no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestMoveGenerator)
#include "tst_movegenerator.moc"
