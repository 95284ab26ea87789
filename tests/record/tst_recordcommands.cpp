// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "record/recordcommands.h"
#include "record/recordfile.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "tiles/cellmoves.h"
#include "tiles/dragging.h"
#include "tiles/tileletters.h"
#include "tiles/turncommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// What each command that ends a turn enters into the record, and the end of the game.
class TestRecordCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixedTilesEnterTheRecord_data();
    void fixedTilesEnterTheRecord();
    void noMoveFromTheRackIsAskedFirst_data();
    void noMoveFromTheRackIsAskedFirst();
    void theRackBeforeTheMoveLeavesOutLaterDraws();
    void exchangeAndPass();
    void sixScorelessTurnsEndTheGame();
    void goingOutCountsTheOthersRacks();
    void theRecordTravelsWithTheGameFile();
    void aDamagedRecordLeavesTheGameAsItWas();
};

namespace {

struct Game
{
    Game() { fixture::startEmptyGame(m); }
    Murmex m;
    FakePlatform fake;
};

void twoPlayers(Murmex& m)
{
    setPlayers(m, Players::named({u"Anna"_s, u"Bert"_s}));
}

// Anna at the board holds Q and E.
void annaAndBertWithQE(Murmex& m)
{
    twoPlayers(m);
    fixture::putOnRack(m, 0, u'Q');
    fixture::putOnRack(m, 1, u'E');
}

void fix(Murmex& m, FakePlatform& fake)
{
    Command3_Click(m, fake.platform());
}

} // namespace

void TestRecordCommands::fixedTilesEnterTheRecord_data()
{
    QTest::addColumn<bool>("fromBag");
    QTest::addColumn<bool>("oldBoard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("points");
    QTest::newRow("from the rack") << false << false << u"turn HAUS rack AHSU?"_s << 10;
    QTest::newRow("from the bag") << true << false << u"turn HAUS"_s << 10;
    // HAUS and HE, the H on the centre square.
    QTest::newRow("an older game's board first")
        << false << true << u"situation|turn HAUS rack AHSU?"_s << 16;
}

// A move is a turn of the player at turn with its points; tiles laid from the bag are an
// opponent's move of unknown rack; fixed tiles the record does not know become a situation.
void TestRecordCommands::fixedTilesEnterTheRecord()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    QFETCH(bool, fromBag);
    QFETCH(bool, oldBoard);
    QFETCH(QString, expected);
    QFETCH(int, points);
    twoPlayers(m);
    if (oldBoard)
        fixture::fix(m, 128, u'E');
    m.spielsituationShown = fromBag;
    fixture::putOnRack(m, 0, u'a');
    for (const auto& [square, letter] :
        {std::pair(113, u'H'), {114, u'A'}, {115, u'U'}, {116, u'S'}})
        fixture::lay(m, square, letter);
    fix(m, fake);

    QStringList kinds;
    for (const Entry& entry : m.record.entries()) {
        if (const auto* turn = std::get_if<Turn>(&entry)) {
            const auto& placement = std::get<Placement>(turn->move);
            QCOMPARE(placement.points, points);
            kinds.append(
                u"turn "_s + placement.word + (turn->rack ? u" rack "_s + *turn->rack : QString()));
        } else {
            QCOMPARE(std::get<Situation>(entry).tiles, (QList<FixedTile>{{128, u'E'}}));
            kinds.append(u"situation"_s);
        }
    }
    QCOMPARE(kinds.join(u'|'), expected);
    QCOMPARE(m.record.totalOf(0), points);
    QCOMPARE(atTurnText(m), u"Am Zug: Bert"_s);
    QVERIFY(fake.questions().isEmpty());
}

void TestRecordCommands::noMoveFromTheRackIsAskedFirst_data()
{
    QTest::addColumn<bool>("fromBag");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("declined") << false << false << false;
    QTest::newRow("fixed anyway") << false << true << true;
    QTest::newRow("from the bag, never asked") << true << false << true;
}

// Tiles with a gap form no move: from the rack the player says whether to fix them; fixed,
// they are a situation of no one's and the turn stays.
void TestRecordCommands::noMoveFromTheRackIsAskedFirst()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    QFETCH(bool, fromBag);
    QFETCH(bool, yes);
    QFETCH(bool, fixed);
    m.spielsituationShown = fromBag;
    fixture::lay(m, 113, u'H');
    fixture::lay(m, 115, u'U');
    fake.answerNext(yes);
    fix(m, fake);

    QCOMPARE(fake.questions().size(), fromBag ? 0 : 1);
    if (!fromBag)
        QVERIFY(fake.questions().first().text.contains(u"Lücke zwischen den Steinen"_s));
    QCOMPARE(state::isFixed(m.a[113].state), fixed);
    const QList<Entry> expected
        = fixed ? QList<Entry>{Situation{{{113, u'H'}, {115, u'U'}}}} : QList<Entry>{};
    QCOMPARE(m.record.entries(), expected);
    QCOMPARE(m.record.playerAtTurn(), 0);
}

// The player lays, then draws new tiles before fixing: the rack of the move is the one before.
void TestRecordCommands::theRackBeforeTheMoveLeavesOutLaterDraws()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    fixture::putOnRack(m, 0, u'E');
    fixture::lay(m, 113, u'O');
    fixture::lay(m, 114, u'H');
    const int tile = [&m] {
        for (int n = 1; n <= tiles::kTileCount; ++n)
            if (m.s[n].showsPicture() && tiles::letterOf(n) == u'Q')
                return n;
        return 0;
    }();
    bagToRack(m, tile, 2);
    fix(m, fake);
    QCOMPARE(std::get<Turn>(m.record.entries().constLast()).rack, u"EHO"_s);
    QVERIFY(m.drawnInTurn.isEmpty());
}

// Tiles put back from the rack are the exchange; a pass is a turn of no points. Neither is
// allowed while tiles of a move lie on the board.
void TestRecordCommands::exchangeAndPass()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    annaAndBertWithQE(m);
    tauschen_Click(m, fake.platform());
    QVERIFY(m.record.entries().isEmpty());
    QVERIFY(fake.messages().constLast().text.contains(u"ins Säckchen"_s));

    s_DragDrop(m, fake.platform(), CellRef::rack(0));
    tauschen_Click(m, fake.platform());
    QCOMPARE(m.record.entries().constLast(), Entry(Turn{Exchange{u"Q"_s}, u"EQ"_s}));
    QVERIFY(m.putBack.isEmpty());

    // Bert's rack is not the one at the board.
    passen_Click(m, fake.platform());
    QCOMPARE(m.record.entries().constLast(), Entry(Turn{Pass{}, std::nullopt}));

    fixture::lay(m, 113, u'H');
    passen_Click(m, fake.platform());
    QCOMPARE(m.record.entries().size(), 2);
    QVERIFY(fake.messages().constLast().text.contains(u"fixieren oder aufräumen"_s));
}

// The sixth turn without points ends the game; the other player's letters are asked for and
// must be among the unseen tiles.
void TestRecordCommands::sixScorelessTurnsEndTheGame()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    annaAndBertWithQE(m);
    fixture::leaveInBag(m, 2); // the unseen tiles, Bert's rack
    const QString unseen = bagLetters(m);
    fake.typeNextText(u"ZZZ"_s);
    fake.typeNextText(unseen.toLower());
    for (int turn = 0; turn < 6; ++turn)
        passen_Click(m, fake.platform());

    QVERIFY(gameOver(m));
    QCOMPARE(atTurnText(m), u"Spielende"_s);
    QCOMPARE(fake.textQuestions().size(), 2);
    QCOMPARE(fake.textQuestions().first().proposal, unseen);
    QVERIFY(fake.textQuestions().first().text.contains(u"Bert"_s));
    const QList<Entry>& entries = m.record.entries();
    QCOMPARE(entries.at(6), Entry(RackPoints{0, u"EQ"_s, -11}));
    QCOMPARE(std::get<RackPoints>(entries.at(7)).player, 1);
    QCOMPARE(std::get<RackPoints>(entries.at(7)).letters, unseen);
    QVERIFY(!canEndGame(m));
    passen_Click(m, fake.platform());
    QCOMPARE(entries.size(), 8);
}

// With the bag empty, the move that empties a rack ends the game: here Bert's last tiles, laid
// from the bag. He gains what Anna keeps on the rack at the board; she loses it.
void TestRecordCommands::goingOutCountsTheOthersRacks()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    annaAndBertWithQE(m);
    passen_Click(m, fake.platform());
    m.spielsituationShown = true;
    fixture::lay(m, 113, u'A');
    fixture::lay(m, 114, u'B');
    fixture::leaveInBag(m, 0);
    fix(m, fake);

    QVERIFY(gameOver(m));
    QVERIFY(fake.messages().constLast().text.contains(u"Bert hat alle Buchstaben gelegt"_s));
    QVERIFY(fake.textQuestions().isEmpty());
    const QList<Entry>& entries = m.record.entries();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(2), Entry(RackPoints{0, u"EQ"_s, -11}));
    QCOMPARE(entries.at(3), Entry(RackPoints{1, u"EQ"_s, 11}));
    QCOMPARE(m.record.totalOf(1), 8 + 11);
}

// Saved, the record goes beside the game; loaded, it comes back; an older game has none.
void TestRecordCommands::theRecordTravelsWithTheGameFile()
{
    Game game;
    Murmex& m = game.m;
    FakePlatform& fake = game.fake;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"partie.txt"_s);
    twoPlayers(m);
    fixture::lay(m, 113, u'O');
    fixture::lay(m, 114, u'H');
    fix(m, fake);
    QVERIFY(writeGame(m, path));
    QVERIFY(QFile::exists(folder.filePath(u"partie.gcg"_s)));

    Murmex loaded;
    fixture::startEmptyGame(loaded);
    QCOMPARE(readGame(loaded, path), std::nullopt);
    QCOMPARE(loaded.record, m.record);

    QVERIFY(QFile::remove(folder.filePath(u"partie.gcg"_s)));
    QCOMPARE(readGame(loaded, path), std::nullopt);
    QCOMPARE(loaded.record, GameRecord());
}

void TestRecordCommands::aDamagedRecordLeavesTheGameAsItWas()
{
    Game game;
    Murmex& m = game.m;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"partie.txt"_s);
    QVERIFY(writeGame(m, path));
    QFile record(folder.filePath(u"partie.gcg"_s));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write("#character-encoding UTF-8\n#player1 A Anna\n>B: ABC 8H ABC +7 7\n");
    record.close();

    Murmex loaded;
    fixture::startEmptyGame(loaded);
    fixture::fix(loaded, 113, u'Q');
    twoPlayers(loaded);
    const QByteArray before = gameFile(loaded);
    const GameRecord recordBefore = loaded.record;
    const std::optional<QString> problem = readGame(loaded, path);
    QVERIFY(problem);
    QVERIFY(problem->contains(u"partie.gcg"_s));
    QVERIFY(problem->contains(u"Zeile 3"_s));
    QCOMPARE(gameFile(loaded), before);
    QCOMPARE(loaded.record, recordBefore);
}

QTEST_GUILESS_MAIN(TestRecordCommands)
#include "tst_recordcommands.moc"
