// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/trainingrack.h"
#include "game/newgame.h"
#include "game/startup.h"
#include "game/trainingcommands.h"
#include "lists/candidatelist.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "scoring/rechnen.h"
#include "scoring/resultlists.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/graphlexicon.h"
#include "tiles/cellref.h"
#include "tiles/dragging.h"
#include "tiles/laymove.h"
#include "tiles/tileletters.h"
#include "tiles/tilesinplay.h"
#include "tiles/turntiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTrainingCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startDrawsARackKeepingTheRule();
    void startNeedsTheWordsAndTheSaveQuestion();
    void resolveLaysAndFixesTheTop_data();
    void resolveLaysAndFixesTheTop();
    void clockRunsOutAndResolves();
    void rackThatCannotKeepTheRuleGoesBack();
    void endsWhenNoRackKeepsTheRule();
    void stopShowsTheSummary();
    void anotherGameEndsIt();
};

namespace {

constexpr qint64 kStart = 5000;

QList<int> slotsWithTiles(const Murmex& m)
{
    QList<int> slots;
    for (int i = 0; i < tiles::kRackSlots; ++i)
        if (showsMovableTile(m.bb[i]))
            slots.append(i);
    return slots;
}

struct TrainingGame
{
    explicit TrainingGame(const QStringList& words = {u"HAUS"_s, u"HAU"_s, u"AUS"_s, u"AN"_s})
        : graph(words)
    {
        Form_Load(m, program.path(), {});
        startTraining(m, fake.platform(), graph.lexicon, kStart);
    }

    // The rack made these letters, the rest of the set back in the bag.
    void setRack(const QString& letters)
    {
        for (const int slot : slotsWithTiles(m))
            s_DragDrop(m, fake.platform(), CellRef::rack(slot));
        int slot = 0;
        for (const QChar letter : letters)
            fixture::putOnRack(m, slot++, letter);
        // As drawn: the turn is played from it.
        turntiles::clear(m);
    }

    // Only these letters left in the bag; the others are out of play.
    void setBag(QString letters)
    {
        for (int n = 1; n <= tiles::kTileCount; ++n) {
            if (!m.s[n].showsPicture())
                continue;
            const qsizetype kept = letters.indexOf(rackLetter(m.s[n].state));
            if (kept >= 0)
                letters.remove(kept, 1);
            else
                m.s[n] = {state::kEmptyCell.toString(), Picture()};
        }
    }

    void resolve(qint64 now = kStart + 1000)
    {
        resolveTraining(m, fake.platform(), graph.lexicon, now);
    }

    // AN through a fixed N, the top of seven vowels, leaves six: they need two consonants of
    // the second turn's rule from the bag.
    void resolveLeavingSixVowels(const QString& bag)
    {
        setRack(u"AEIOUÄÖ"_s);
        fixture::fix(m, 113, u'N');
        setBag(bag);
        resolve();
    }

    QTemporaryDir program;
    FakePlatform fake;
    GraphLexicon graph;
    Murmex m;
};

} // namespace

// A new game of the player "Training" with seven tiles that keep the rule of the first turn,
// and the clock at its full time.
void TestTrainingCommands::startDrawsARackKeepingTheRule()
{
    TrainingGame game;
    QVERIFY(trainingRunning(game.m));
    QCOMPARE(game.m.record.players().names, QStringList{u"Training"_s});
    QVERIFY(game.m.record.entries().isEmpty());
    QCOMPARE(tilesInPlay(game.m), 7);
    QVERIFY(trainingrack::keepsRule(rackLetters(game.m), trainingrack::ruleFor(1)));
    QCOMPARE(bagLetters(game.m).size(), tiles::kTileCount - 7);
    QCOMPARE(trainingTimeLeft(game.m, kStart), 180'000);
    QCOMPARE(trainingTimeLeft(game.m, kStart + 60'000), 120'000);
    QCOMPARE(trainingClockText(trainingTimeLeft(game.m, kStart)), u"3:00"_s);
    QCOMPARE(trainingClockText(trainingTimeLeft(game.m, kStart + 60'001)), u"2:00"_s);
    QCOMPARE(trainingClockText(trainingTimeLeft(game.m, kStart + 179'999)), u"0:01"_s);
    QCOMPARE(trainingClockText(trainingTimeLeft(game.m, kStart + 181'000)), u"0:00"_s);
    QVERIFY(game.fake.messages().isEmpty());
}

// No training without the words, nor when the player keeps the game at the save question:
// the game on the board stays as it was.
void TestTrainingCommands::startNeedsTheWordsAndTheSaveQuestion()
{
    QTemporaryDir program;
    FakePlatform fake;
    Murmex m;
    Form_Load(m, program.path(), {});
    fixture::lay(m, 113, u'H');
    rechnen(m);
    m.boardSaved = false;
    const QString square = m.a[113].state;

    Lexicon missing(program.filePath(u"fehlt.dawg"_s));
    startTraining(m, fake.platform(), missing, kStart);
    QVERIFY(!trainingRunning(m));
    QCOMPARE(fake.messages().size(), 1);
    QVERIFY(fake.messages().first().text.startsWith(u"Kein Training: die Wortliste"_s));

    GraphLexicon graph({u"HAUS"_s});
    fake.answerNext(MessageBoxes::Answer::Cancel);
    startTraining(m, fake.platform(), graph.lexicon, kStart);
    QVERIFY(!trainingRunning(m));
    QCOMPARE(fake.questions().size(), 1);
    QCOMPARE(m.a[113].state, square);
    QVERIFY(!m.boardSaved);
}

// "Auflösen": the player's tiles go back, the top is laid and fixed as the turn, the record
// notes the player's best kept move beside it, the lists are emptied and a new rack drawn.
void TestTrainingCommands::resolveLaysAndFixesTheTop_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("laidOnBoard");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("points");
    QTest::newRow("nothing kept") << QStringList() << false << u"Dein Zug: keiner (0 %)"_s << 0;
    QTest::newRow("a move kept, still on the board")
        << QStringList{u"  6 AUS H8 - H10"_s} << true << u"Dein Zug: 6 AUS H8 - H10 (60 %)"_s << 6;
    QTest::newRow("no move kept") << QStringList{u" 30 SAU H8 - H10"_s} << false
                                  << u"Dein Zug: keiner (0 %)"_s << 0;
}

void TestTrainingCommands::resolveLaysAndFixesTheTop()
{
    QFETCH(QStringList, kept);
    QFETCH(bool, laidOnBoard);
    QFETCH(QString, note);
    QFETCH(int, points);
    TrainingGame game;
    Murmex& m = game.m;
    game.setRack(u"HAUSQXY"_s);
    for (const QString& line : kept)
        addResultLine(m, line);
    if (laidOnBoard)
        layTile(m, game.fake.platform(), CellRef::rack(1), 113, {});
    game.resolve();

    QCOMPARE(m.record.entries().size(), 1);
    const Turn turn = std::get<Turn>(m.record.entries().first());
    const Placement top = std::get<Placement>(turn.move);
    QCOMPARE(top.word, u"HAUS"_s);
    QCOMPARE(top.points, 10);
    QCOMPARE(turn.rack, u"AHQSUXY"_s);
    QCOMPARE(turn.note, note);
    for (int i = 0; i < top.length(); ++i) {
        const QString& square = m.a[top.squareAt(i)].state;
        QCOMPARE(state::letter(square), top.word.at(i));
        QVERIFY(state::isFixed(square));
    }
    QCOMPARE(m.training->playerPoints, QList<int>{points});
    QVERIFY(m.training->lastTurn.contains(note));
    QVERIFY(m.Ergebnisliste.isEmpty());
    QCOMPARE(movableTilesOnBoard(m), 0);
    QCOMPARE(tilesInPlay(m), 7);
    const QString rack = rackLetters(m);
    QVERIFY2(trainingrack::keepsRule(rack, trainingrack::ruleFor(2)), qPrintable(rack));
    QVERIFY(rack.contains(u'Q') && rack.contains(u'X') && rack.contains(u'Y'));
    QCOMPARE(trainingTimeLeft(m, kStart + 1000), 180'000);
    QCOMPARE(trainingScore(m), u"%1 von 10 Punkten (%2 %)"_s.arg(points).arg(points * 10));
}

// No tick resolves before the time is up; the tick at 0 does, and the next turn's clock begins.
void TestTrainingCommands::clockRunsOutAndResolves()
{
    TrainingGame game;
    Murmex& m = game.m;
    game.setRack(u"HAUSQXY"_s);
    m.trainingSeconds = 30;
    trainingTick(m, game.fake.platform(), game.graph.lexicon, kStart + 29'999);
    QVERIFY(m.record.entries().isEmpty());
    QCOMPARE(trainingTimeLeft(m, kStart + 29'999), 1);
    trainingTick(m, game.fake.platform(), game.graph.lexicon, kStart + 30'000);
    QCOMPARE(m.record.entries().size(), 1);
    QCOMPARE(trainingTimeLeft(m, kStart + 30'000), 30'000);
    QVERIFY(trainingRunning(m));
}

// Six vowels left cannot take both consonants from a bag of B and C: the rack goes back and is
// drawn afresh, with both.
void TestTrainingCommands::rackThatCannotKeepTheRuleGoesBack()
{
    TrainingGame game;
    Murmex& m = game.m;
    game.resolveLeavingSixVowels(u"BC"_s);
    QCOMPARE(m.record.entries().size(), 2); // the N as a situation, then the turn
    QVERIFY(trainingRunning(m));
    const QString rack = rackLetters(m);
    QCOMPARE(rack.size(), 7);
    QVERIFY2(rack.contains(u'B') && rack.contains(u'C'), qPrintable(rack));
    QCOMPARE(bagLetters(m).size(), 1);
}

// With only B in the bag no rack keeps the rule: the training ends with the summary, and the
// rack stays as the top left it.
void TestTrainingCommands::endsWhenNoRackKeepsTheRule()
{
    TrainingGame game;
    Murmex& m = game.m;
    game.resolveLeavingSixVowels(u"B"_s);
    QVERIFY(!trainingRunning(m));
    QCOMPARE(game.fake.messages().size(), 1);
    QCOMPARE(game.fake.messages().first().text,
        u"Die Buchstaben im Säckchen ergeben kein Bänkchen mehr, das die Regel erfüllt.\n\n"
        "Training beendet: 0 von 2 Punkten (0 %)"_s);
    QCOMPARE(rackLetters(m).size(), 6);
    QCOMPARE(bagLetters(m), u"B"_s);
}

void TestTrainingCommands::stopShowsTheSummary()
{
    TrainingGame game;
    game.setRack(u"HAUSQXY"_s);
    addResultLine(game.m, u"  8 HAU H8 - H10"_s);
    game.resolve();
    stopTraining(game.m, game.fake.platform());
    QVERIFY(!trainingRunning(game.m));
    QCOMPARE(game.fake.messages().size(), 1);
    QCOMPARE(game.fake.messages().first().text, u"Training beendet: 8 von 10 Punkten (80 %)"_s);
    QCOMPARE(game.m.record.entries().size(), 1);
}

// "Neu" or a game loaded ends the training without a word: the clock does nothing more.
void TestTrainingCommands::anotherGameEndsIt()
{
    TrainingGame game;
    QVERIFY(neu_Click(game.m, game.fake.platform()));
    QVERIFY(!trainingRunning(game.m));
    trainingTick(game.m, game.fake.platform(), game.graph.lexicon, kStart + 600'000);
    QVERIFY(game.m.record.entries().isEmpty());
}

QTEST_GUILESS_MAIN(TestTrainingCommands)
#include "tst_trainingcommands.moc"
