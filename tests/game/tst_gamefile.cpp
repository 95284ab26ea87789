// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "platform/ansitext.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/cellsnapshot.h"
#include "support/fakeplatform.h"
#include "support/gamefilelines.h"
#include "support/resultsfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using gamefilelines::joined;
using gamefilelines::linesOf;

class TestGameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a new program folder and a new FakePlatform, so files and reported messages
    // never leak between rows.
    void init();
    void writesTheExpectedBytes();
    void readsBackTheSameGame();
    void dropsShortResultLinesBeforeWriting();
    void resultScoresLoseLeadingZeros_data();
    void resultScoresLoseLeadingZeros();
    void readsTheOlderSevenSlotRack();
    void toleratesDamageAfterTheScore_data();
    void toleratesDamageAfterTheScore();
    void noScoreWhileLayingASituation();
    void refusedNamesStaySilent_data();
    void refusedNamesStaySilent();
    void damagedFileLeavesTheGameUntouched_data();
    void damagedFileLeavesTheGameUntouched();

private:
    QString fixturePath() const { return QFINDTESTDATA("../data/spiel.txt"); }
    QByteArray fixtureBytes() const;
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    // Starts the game with the temporary folder as its program path and an empty last argument.
    void start(Murmex& m) const { Form_Load(m, m_program->path(), {}); }
    // name defaults to "spiel", the name the title checks expect after the fixture has been read.
    void load(Murmex& m, const QString& path, const QString& name = u"spiel"_s);

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<FakePlatform> m_fake;
};

namespace {

// Fixed HAUS on H8..H11, and this turn T on G9 and a blank for ö on I9 through its A; a rack
// with Ä, Q, E and the other blank; six results, so a separator stands after the fifth.
void buildGame(Murmex& m)
{
    // The four fixed tiles and the two laid ones are the cells that cellSnapshot compares after
    // reading the file back.
    fixture::fix(m, 113, u'H');
    fixture::fix(m, 114, u'A');
    fixture::fix(m, 115, u'U');
    fixture::fix(m, 116, u'S');
    fixture::lay(m, 99, u'T');
    fixture::lay(m, 129, u'ö');
    fixture::putOnRack(m, 0, u'Ä');
    fixture::putOnRack(m, 1, u'Q');
    fixture::putOnRack(m, 2, u'E');
    fixture::putOnRack(m, 3, u'e');
    // Six results are filled, so the sorted list gets its separator after the fifth entry.
    fixture::fillResults(m,
        {u" 10 HAUS H8 - H11"_s, u"  3 TAö G9 - I9"_s, u" 23 QUARK A1 - A5"_s, u"  7 ÄS B2 - B3"_s,
            u"123 XYLOPHON C1 - C8"_s, u" 12 OBST D1 - D4"_s});
    // Scored after everything is in place; the game read back from the fixture shows 3 points.
    rechnen(m);
}

} // namespace

void TestGameFile::init()
{
    // A new folder per test and per data row, so a file written by one case cannot be loaded by
    // another.
    m_program = std::make_unique<QTemporaryDir>();
    m_fake = std::make_unique<FakePlatform>();
}

QByteArray TestGameFile::fixtureBytes() const
{
    QFile file(fixturePath());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the fixture game file is missing");
    return file.readAll();
}

QString TestGameFile::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_program->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
    return path;
}

void TestGameFile::load(Murmex& m, const QString& path, const QString& name)
{
    // Fills the load panel directly instead of clicking through it, then runs laden_Click as the
    // panel's button would.
    FilePanel& panel = m.laden_speichern[kLoadPanel];
    panel.Datei.setText(name);
    panel.file_komplett = path;
    panel.shown = true;
    laden_Click(m, m_fake->platform());
}

// 225 board lines, 102 bag lines, 8 rack lines, the score, " 2 " placed tiles, " 7 " lines
// of the shown list of which the separator is not written; Windows-1252, CR LF throughout.
void TestGameFile::writesTheExpectedBytes()
{
    Murmex m;
    start(m);
    buildGame(m);
    const QByteArray bytes = gameFile(m);
    // The written bytes must equal the checked-in fixture exactly.
    QCOMPARE(bytes, fixtureBytes());
    const QList<QByteArray> lines = linesOf(bytes);
    // The lines run up to the result count for two placed tiles, then the count line itself, then
    // the six results.
    QCOMPARE(lines.size(), gamefilelines::resultCount(2) + 1 + 6);
    QVERIFY(
        std::all_of(lines.cbegin(), lines.cend(), [](const auto& l) { return l.endsWith('\r'); }));
    QCOMPARE(lines.at(gamefilelines::kPlacedCount), QByteArray(" 2 \r"));
    // The count says 7 because it includes the separator, although only six result lines follow.
    QCOMPARE(lines.at(gamefilelines::resultCount(2)), QByteArray(" 7 \r"));
    // Results are written in quotes, in the file's single-byte encoding.
    QCOMPARE(lines.last(), QByteArray("\"  3 TA\xF6 G9 - I9\"\r"));
}

void TestGameFile::readsBackTheSameGame()
{
    Murmex written;
    start(written);
    buildGame(written);

    Murmex m;
    start(m);
    load(m, fixturePath());
    QVERIFY(m_fake->messages().isEmpty());
    // The cell states read back must match the game that produced the fixture.
    QCOMPARE(cellSnapshot(m), cellSnapshot(written));
    QCOMPARE(m.a[129].picture, Picture::blankLetter(tiles::blankLetterIndex(u'ö')));
    QCOMPARE(m.gelegt.lines(), written.gelegt.lines());
    QCOMPARE(m.Ergebnisliste.lines(), written.Ergebnisliste.lines());
    QCOMPARE(m.ergebnis_sortiert.lines(), written.ergebnis_sortiert.lines());
    // The separator is put back after the fifth result on loading, although the file does not
    // contain it.
    QCOMPARE(m.ergebnis_sortiert.line(5), u"    ---------------"_s);
    QCOMPARE(m.Top_5.text(), written.Top_5.text());
    QCOMPARE(m.punkte.text(), u"3"_s);
    QCOMPARE(m.title, title::withGame(title::base(), u"spiel"_s));
    // A successful load closes the load panel.
    QVERIFY(!m.laden_speichern[kLoadPanel].shown);
}

// Both of two neighbouring short lines go, from the file and from the shown list.
void TestGameFile::dropsShortResultLinesBeforeWriting()
{
    Murmex m;
    start(m);
    m.ergebnis_sortiert.addItem(u" 10 HAUS H8 - H11"_s);
    m.ergebnis_sortiert.addItem(u"  3 AB"_s);
    m.ergebnis_sortiert.addItem(u"kurz"_s);
    m.ergebnis_sortiert.addItem(u"  7 ÄS B2 - B3"_s);
    const QList<QByteArray> lines = linesOf(gameFile(m));
    // Two results are counted and written, out of four, which shows the count follows the dropping
    // of short lines.
    QCOMPARE(lines.mid(gamefilelines::kPlacedCount + 1),
        (QList<QByteArray>{" 2 \r", "\" 10 HAUS H8 - H11\"\r", "\"  7 \xC4S B2 - B3\"\r"}));
    // The shown list loses the short lines too, not only the file.
    QCOMPARE(
        m.ergebnis_sortiert.lines(), (QStringList{u" 10 HAUS H8 - H11"_s, u"  7 ÄS B2 - B3"_s}));
}

void TestGameFile::resultScoresLoseLeadingZeros_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("007") << QByteArray("\"007 HAUS H8 - H11\"") << u"  7 HAUS H8 - H11"_s;
    QTest::newRow("012") << QByteArray("\"012 HAUS H8 - H11\"") << u" 12 HAUS H8 - H11"_s;
    QTest::newRow("123 unchanged") << QByteArray("\"123 HAUS H8 - H11\"") << u"123 HAUS H8 - H11"_s;
}

void TestGameFile::resultScoresLoseLeadingZeros()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, loaded);
    Murmex empty;
    start(empty);
    Murmex m;
    start(m);
    // The stored line is appended after an empty game's file, so it is read as that game's only
    // result.
    load(m, writeFile(u"zahlen.txt"_s, gameFile(empty) + stored + "\r\n"));
    // Scores are right-aligned to three characters once their zeros are gone, e.g. "007" becomes "
    // 7" and "012" becomes " 12".
    QCOMPARE(m.Ergebnisliste.lines(), QStringList{loaded});
}

// The eighth rack line is missing: the score follows the seventh, bb(7) stays empty.
void TestGameFile::readsTheOlderSevenSlotRack()
{
    Murmex written;
    start(written);
    buildGame(written);
    // The tile moves from the first rack slot to the eighth, leaving the first slot empty.
    written.bb[7] = written.bb[0];
    written.bb[0] = {state::kEmptyCell.toString(), Picture()};
    QList<QByteArray> lines = linesOf(gameFile(written));
    // Dropping the eighth rack line is what turns the file into the older seven-slot layout.
    lines.removeAt(gamefilelines::rackSlot(7));
    // Without an eighth slot that tile lay in the bag: every tile is somewhere.
    const int tile = state::tileNumber(written.bb[7].state);
    // That tile's bag line receives its state in the file encoding, so the tile is still found
    // somewhere.
    lines[gamefilelines::bagCell(tile)] = ansi::encode(written.bb[7].state) + '\r';

    Murmex m;
    start(m);
    load(m, writeFile(u"alt.txt"_s, joined(lines)));
    QVERIFY(m_fake->messages().isEmpty());
    for (int j = 0; j < 7; ++j)
        QCOMPARE(m.bb[j].state, written.bb[j].state);
    // The missing slot gets this fixed state and no picture.
    QCOMPARE(m.bb[7].state, u"___ ___ M _ _ ___"_s);
    QVERIFY(!m.bb[7].showsPicture());
    QCOMPARE(m.gelegt.lines(), written.gelegt.lines());
    QCOMPARE(m.Ergebnisliste.lines(), written.Ergebnisliste.lines());
}

void TestGameFile::toleratesDamageAfterTheScore_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("results");
    QTest::newRow("no lists at all") << QByteArray() << 0 << 0;
    // The count promises two placed tiles but only one line follows, and that one is still read.
    QTest::newRow("ends among the placed tiles")
        << QByteArray(" 2 \r\n+099 T01 M 2 1 081\r\n") << 1 << 0;
    // A count that is not a number gives no placed tiles; reading goes on with " 1 " as the result
    // count.
    QTest::newRow("count is no number")
        << QByteArray("zwei\r\n 1 \r\n\" 10 HAUS H8 - H11\"\r\n") << 0 << 1;
}

// After the score the reader takes what there is and still loads the game.
void TestGameFile::toleratesDamageAfterTheScore()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, placed);
    QFETCH(int, results);
    // Only the lines before the placed-tile count are kept, so everything the row appends stands
    // after the score.
    QList<QByteArray> lines = linesOf(fixtureBytes()).mid(0, gamefilelines::kPlacedCount);
    Murmex m;
    start(m);
    load(m, writeFile(u"rest.txt"_s, joined(lines) + tail));
    QVERIFY(m_fake->messages().isEmpty());
    QCOMPARE(m.gelegt.count(), placed);
    QCOMPARE(m.Ergebnisliste.count(), results);
    // The board is loaded even though the lists after the score are damaged.
    QVERIFY(m.a[113].showsPicture());
    QCOMPARE(m.title, title::withGame(title::base(), u"spiel"_s));
}

void TestGameFile::noScoreWhileLayingASituation()
{
    Murmex m;
    start(m);
    // While a situation is being laid, the fixture's game loads but its score is shown as 0.
    m.spielsituationShown = true;
    load(m, fixturePath());
    QCOMPARE(m.punkte.text(), u"0"_s);
    QVERIFY(m.a[99].showsPicture());
}

void TestGameFile::refusedNamesStaySilent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty path") << QString();
    QTest::newRow("readme") << u"readme.txt"_s;
    QTest::newRow("options") << u"optionen.txt"_s;
}

// Even a good game under these names is not loaded, and nothing is said.
void TestGameFile::refusedNamesStaySilent()
{
    QFETCH(QString, name);
    Murmex m;
    start(m);
    // The file under a refused name holds the valid fixture, so only the name can cause the
    // refusal.
    const QString path = name.isEmpty() ? QString() : writeFile(name, fixtureBytes());
    const QStringList before = gameSnapshot(m);
    load(m, path);
    QCOMPARE(gameSnapshot(m), before);
    QVERIFY(m_fake->messages().isEmpty());
    // The panel closes even though nothing was loaded.
    QVERIFY(!m.laden_speichern[kLoadPanel].shown);
}

void TestGameFile::damagedFileLeavesTheGameUntouched_data()
{
    // The fixture's lines up to kept (all of them for -1), with the line at index damaged
    // (none for -1) replaced; missing: no file at all.
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("damaged");
    QTest::addColumn<QByteArray>("replacement");
    using namespace gamefilelines;
    QTest::newRow("missing file") << true << -1 << -1 << QByteArray();
    // The file is cut off in the middle of the bag section.
    QTest::newRow("ends in the bag") << false << bagCell(76) << -1 << QByteArray();
    // The file ends just before the score line.
    QTest::newRow("ends before the score") << false << kScore << -1 << QByteArray();
    QTest::newRow("tile 000 on the board")
        << false << -1 << square(113) << QByteArray("113 H02 F 1 1 000\r");
    QTest::newRow("tile 103 in the bag")
        << false << -1 << bagCell(1) << QByteArray("___ A01 M _ _ 103\r");
    QTest::newRow("no number on the rack") << false << -1 << rackSlot(0)
                                           << QByteArray("___ \xC4"
                                                         "06 M _ _ xyz\r");
    // The fixture books two placed tiles; its first result follows their count.
    QTest::newRow("blank letter no tile has in a result")
        << false << -1 << resultCount(2) + 1 << QByteArray("\"  10 H\xE9US H8 - H11\"\r");
    QTest::newRow("blank letter no tile has on the board") << false << -1 << square(113)
                                                           << QByteArray("113 \xE9"
                                                                         "00 M 1 2 101\r");
}

void TestGameFile::damagedFileLeavesTheGameUntouched()
{
    QFETCH(bool, missing);
    QFETCH(int, kept);
    QFETCH(int, damaged);
    QFETCH(QByteArray, replacement);
    QList<QByteArray> lines = linesOf(fixtureBytes());
    // A kept value of -1 keeps every line, and a damaged value of -1 replaces none.
    if (kept >= 0)
        lines = lines.mid(0, kept);
    if (damaged >= 0)
        lines[damaged] = replacement;
    const QString path
        = missing ? m_program->filePath(u"fehlt.txt"_s) : writeFile(u"kaputt.txt"_s, joined(lines));

    Murmex m;
    start(m);
    buildGame(m);
    // A title naming the earlier game makes the snapshot also cover the title, which must survive
    // the failed load.
    m.title = title::withGame(m.title, u"vorher"_s);
    const QStringList before = gameSnapshot(m);
    load(m, path, u"kaputt"_s);
    QCOMPARE(gameSnapshot(m), before);
    // Exactly one Critical message is shown, and it names the path that could not be read.
    QCOMPARE(m_fake->messages().size(), 1);
    QCOMPARE(m_fake->messages().first().icon, MessageBoxes::Icon::Critical);
    QVERIFY(m_fake->messages().first().text.contains(path));
}

QTEST_GUILESS_MAIN(TestGameFile)
#include "tst_gamefile.moc"
