// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "game/history.h"
#include "game/newgame.h"
#include "lists/candidatelist.h"
#include "lists/layword.h"
#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "record/recordcommands.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/mouse.h"
#include "tiles/bagcommands.h"
#include "tiles/cellevents.h"
#include "tiles/doubleclick.h"
#include "tiles/turncommands.h"
#include "tiles/typing.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A first move on the way: HAUS laid across H8 with the mouse and kept in the list, E N T
// left on the rack.
struct Play
{
    Play()
    {
        fixture::startEmptyGame(m);
        int slot = 0;
        for (QChar letter : u"HAUSENT"_s)
            fixture::putOnRack(m, slot++, letter);
        for (int slot = 0; slot < 4; ++slot)
            drag(CellRef::rack(slot), CellRef::board(113 + slot));
        Command6_Click(m, fake.platform());
        m.selectedEntry = 0;
    }

    void drag(CellRef from, CellRef to) { mouse::drag(m, fake.platform(), from, to); }

    // One player action, as the main window frames it.
    void act(const std::function<void()>& action)
    {
        history.begin(m, typing);
        action();
        history.commit(m, typing);
    }

    Murmex m;
    FakePlatform fake;
    Typing typing;
    History history;
};

using Action = std::function<void(Play&)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TestHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoAndRedoEachKindOfStep_data();
    void undoAndRedoEachKindOfStep();
    void actionThatChangesNothingIsNoStep_data();
    void actionThatChangesNothingIsNoStep();
    void pressAndDropAreOneStep();
    void newActionDropsTheStepsUndone();
    void keepsTwoHundredSteps();
    void newGameAndLoadingStartAFreshHistory();
    void randomStepsUndoneToTheStart_data();
    void randomStepsUndoneToTheStart();
};

void TestHistory::undoAndRedoEachKindOfStep_data()
{
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("action");
    const Action nothing = [](Play&) {};
    const Action showBag = [](Play& p) { Command2_Click(p.m, p.fake.platform()); };

    QTest::newRow("drop") << nothing
                          << Action([](Play& p) { p.drag(CellRef::rack(4), CellRef::board(117)); });
    QTest::newRow("drop into the bag")
        << nothing << Action([](Play& p) { p.drag(CellRef::board(116), CellRef::bag(1)); });
    QTest::newRow("double-click on the board")
        << nothing << Action([](Play& p) { a_DblClick(p.m, 116); });
    QTest::newRow("double-click on the rack")
        << nothing << Action([](Play& p) { bb_DblClick(p.m, 4); });
    QTest::newRow("double-click in the bag")
        << Action([](Play& p) { p.drag(CellRef::rack(6), CellRef::bag(1)); })
        << Action([](Play& p) {
               cellFocused(p.m, CellRef::bag(81));
               cellDoubleClicked(p.m, CellRef::bag(81));
           });
    QTest::newRow("typed letter") << Action([](Play& p) {
        p.typing.clickCell(p.m, CellRef::board(117));
    }) << Action([](Play& p) { p.typing.typeLetter(p.m, p.fake.platform(), u'e', false); });
    QTest::newRow("Backspace") << Action([](Play& p) {
        p.typing.clickCell(p.m, CellRef::board(117));
        p.typing.typeLetter(p.m, p.fake.platform(), u'e', false);
    }) << Action([](Play& p) { p.typing.backspace(p.m, p.fake.platform()); });
    QTest::newRow("Aufräumen") << nothing << Action([](Play& p) { Command1_Click(p.m); });
    QTest::newRow("fixing") << nothing
                            << Action([](Play& p) { Command3_Click(p.m, p.fake.platform()); });
    QTest::newRow("releasing a fixed tile")
        << Action([](Play& p) { mnu_sos_Click(p.m); }) << Action([](Play& p) {
               p.fake.answerNext(true);
               a_Click(p.m, p.fake.platform(), 113);
           });
    QTest::newRow("passing, the record alone changes")
        << Action([](Play& p) { Command3_Click(p.m, p.fake.platform()); })
        << Action([](Play& p) { passen_Click(p.m, p.fake.platform()); });
    QTest::newRow("exchanging") << Action([](Play& p) {
        Command3_Click(p.m, p.fake.platform());
        p.drag(CellRef::rack(6), CellRef::bag(1));
    }) << Action([](Play& p) { tauschen_Click(p.m, p.fake.platform()); });
    QTest::newRow("showing the bag") << nothing << showBag;
    QTest::newRow("hiding the bag, fixing") << showBag << Action([](Play& p) {
        p.fake.answerNext(true);
        Command2_Click(p.m, p.fake.platform());
    });
    QTest::newRow("game situation") << showBag << Action([](Play& p) { Command5_Click(p.m); });
    QTest::newRow("drawing letters")
        << Action([](Play& p) { Command3_Click(p.m, p.fake.platform()); }) << Action([](Play& p) {
               p.fake.scriptRandom({0.5, 0.25, 0.75, 0.1});
               Command9_Click(p.m, p.fake.platform());
           });
    QTest::newRow("taking the move into the list")
        << Action([](Play& p) { a_DblClick(p.m, 116); })
        << Action([](Play& p) { Command6_Click(p.m, p.fake.platform()); });
    QTest::newRow("Wort legen") << Action([](Play& p) {
        Command1_Click(p.m);
    }) << Action([](Play& p) { mnu_wunsch_Click(p.m, p.fake.platform()); });
    QTest::newRow("deleting a line") << nothing << Action([](Play& p) {
        p.fake.answerNext(true);
        mnu_loeschen_Click(p.m, p.fake.platform());
    });
    QTest::newRow("deleting the list")
        << nothing << Action([](Play& p) { mnu_alles_öschen_Click(p.m); });
}

// Undo puts back the game file and every picture exactly as before the step and counts the
// board as unsaved; redo gives the game after the step again.
void TestHistory::undoAndRedoEachKindOfStep()
{
    QFETCH(Action, prepare);
    QFETCH(Action, action);
    Play p;
    p.act([&] { prepare(p); });
    const QByteArray beforeFile = gameFile(p.m);
    const GameSnapshot before = capture(p.m, nullptr);

    p.act([&] { action(p); });
    const QByteArray afterFile = gameFile(p.m);
    const GameSnapshot after = capture(p.m, nullptr);
    QVERIFY(!(after == before));
    QVERIFY(p.history.canUndo());
    QVERIFY(!p.history.canRedo());

    p.m.boardSaved = true;
    p.history.undo(p.m, p.typing);
    QCOMPARE(gameFile(p.m), beforeFile);
    QVERIFY(capture(p.m, nullptr) == before);
    QVERIFY(!p.m.boardSaved);
    QVERIFY(p.history.canRedo());

    p.history.redo(p.m, p.typing);
    QCOMPARE(gameFile(p.m), afterFile);
    QVERIFY(capture(p.m, nullptr) == after);
    QVERIFY(!p.history.canRedo());
}

void TestHistory::actionThatChangesNothingIsNoStep_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("drop on an occupied square")
        << Action([](Play& p) { p.drag(CellRef::rack(4), CellRef::board(113)); });
    QTest::newRow("checking the release item") << Action([](Play& p) { mnu_sos_Click(p.m); });
    QTest::newRow("taking a move already listed")
        << Action([](Play& p) { Command6_Click(p.m, p.fake.platform()); });
    QTest::newRow("letter without a tile") << Action([](Play& p) {
        p.typing.clickCell(p.m, CellRef::board(117));
        p.typing.typeLetter(p.m, p.fake.platform(), u'q', false);
    });
}

void TestHistory::actionThatChangesNothingIsNoStep()
{
    QFETCH(Action, action);
    Play p;
    p.act([&] { action(p); });
    QVERIFY(!p.history.canUndo());
}

// Taking a tile up books it at the press; the drop that follows ends the same step.
void TestHistory::pressAndDropAreOneStep()
{
    Play p;
    const QByteArray before = gameFile(p.m);
    p.history.begin(p.m, p.typing);
    mouse::press(p.m, CellRef::board(116));
    p.act([&] { cellDropped(p.m, p.fake.platform(), CellRef::board(130), CellRef::board(116)); });
    p.history.undo(p.m, p.typing);
    QCOMPARE(gameFile(p.m), before);
    QVERIFY(!p.history.canUndo());
}

void TestHistory::newActionDropsTheStepsUndone()
{
    Play p;
    p.act([&] { a_DblClick(p.m, 116); });
    p.act([&] { a_DblClick(p.m, 115); });
    p.history.undo(p.m, p.typing);
    p.act([&] { Command1_Click(p.m); });
    QVERIFY(!p.history.canRedo());
    p.history.undo(p.m, p.typing);
    p.history.undo(p.m, p.typing);
    QVERIFY(!p.history.canUndo());
    QCOMPARE(p.m.gelegt.count(), 4);
}

void TestHistory::keepsTwoHundredSteps()
{
    Play p;
    // A rack tile moves to the rightmost free slot and back, a new rack every time.
    for (int i = 0; i < History::kSteps + 50; ++i)
        p.act([&] { bb_DblClick(p.m, i % 2 == 0 ? 4 : 7); });
    int undone = 0;
    while (p.history.canUndo()) {
        p.history.undo(p.m, p.typing);
        ++undone;
    }
    QCOMPARE(undone, History::kSteps);
}

void TestHistory::newGameAndLoadingStartAFreshHistory()
{
    Play p;
    QTemporaryDir directory;
    const QString path = directory.filePath(u"spiel.txt"_s);
    p.act([&] { a_DblClick(p.m, 116); });
    QVERIFY(writeGame(p.m, path));
    QVERIFY(p.history.canUndo()); // saving leaves the history alone

    p.m.laden_speichern[kLoadPanel].file_komplett = path;
    p.act([&] { laden_Click(p.m, p.fake.platform()); });
    QVERIFY(!p.history.canUndo());
    p.act([&] { a_DblClick(p.m, 115); });
    QVERIFY(p.history.canUndo());

    p.m.boardSaved = true;
    p.act([&] { neu_Click(p.m, p.fake.platform()); });
    QVERIFY(!p.history.canUndo());
    QVERIFY(!p.history.canRedo());
}

void TestHistory::randomStepsUndoneToTheStart_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u, 42u, 2024u, 99991u})
        QTest::addRow("seed %u", seed) << seed;
}

// Any sequence of actions undone step by step passes through every game it made, back to
// the one it began with, and redone comes to its end again.
void TestHistory::randomStepsUndoneToTheStart()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Play p;
    const auto anyCell = [&random] {
        switch (random.bounded(3)) {
        case 0:
            return CellRef::board(random.bounded(1, board::kSquareCount + 1));
        case 1:
            return CellRef::rack(random.bounded(8));
        default:
            return CellRef::bag(random.bounded(1, 103));
        }
    };
    const QList<Action> actions{
        [&](Play& p) { p.drag(anyCell(), anyCell()); },
        [&](Play& p) { p.drag(CellRef::rack(random.bounded(8)), anyCell()); },
        [&](Play& p) { a_DblClick(p.m, random.bounded(1, board::kSquareCount + 1)); },
        [&](Play& p) { bb_DblClick(p.m, random.bounded(8)); },
        [&](Play& p) { s_DblClick(p.m, random.bounded(1, 103)); },
        [&](Play& p) {
            p.typing.clickCell(p.m, CellRef::board(random.bounded(1, board::kSquareCount + 1)));
            const QString letters = u"ENSRAUHTÄ"_s;
            p.typing.typeLetter(p.m, p.fake.platform(), letters[random.bounded(letters.size())],
                random.bounded(4) == 0);
        },
        [&](Play& p) { p.typing.backspace(p.m, p.fake.platform()); },
        [](Play& p) { Command1_Click(p.m); },
        [](Play& p) { Command3_Click(p.m, p.fake.platform()); },
        [](Play& p) { Command5_Click(p.m); },
        [&](Play& p) {
            p.fake.answerNext(random.bounded(2) == 0);
            Command2_Click(p.m, p.fake.platform());
        },
        [&](Play& p) {
            p.fake.scriptRandom({random.generateDouble(), random.generateDouble()});
            Command9_Click(p.m, p.fake.platform());
        },
        [](Play& p) { Command6_Click(p.m, p.fake.platform()); },
        [](Play& p) { mnu_wunsch_Click(p.m, p.fake.platform()); },
        [&](Play& p) {
            p.fake.answerNext(true);
            mnu_loeschen_Click(p.m, p.fake.platform());
        },
    };

    QList<GameSnapshot> games{capture(p.m, nullptr)};
    QList<int> steps{0};
    for (int step = 1; step <= 180; ++step) {
        // Every blank laid or listed is given a letter.
        p.fake.typeInBlankDialog(u"e"_s);
        p.fake.typeInBlankDialog(u"e"_s);
        const Action& action = actions[random.bounded(actions.size())];
        p.act([&] { action(p); });
        const GameSnapshot now = capture(p.m, nullptr);
        if (!(now == games.last())) {
            games.append(now);
            steps.append(step);
        }
    }
    QVERIFY2(games.size() > 30, qPrintable(u"seed %1: too few steps"_s.arg(seed)));

    for (qsizetype k = games.size() - 2; k >= 0; --k) {
        QVERIFY2(p.history.canUndo(),
            qPrintable(u"seed %1: no undo back to step %2"_s.arg(seed).arg(steps[k])));
        p.history.undo(p.m, p.typing);
        QVERIFY2(capture(p.m, nullptr) == games[k],
            qPrintable(u"seed %1: undo to step %2 differs"_s.arg(seed).arg(steps[k])));
    }
    QVERIFY2(!p.history.canUndo(), qPrintable(u"seed %1: undo past the start"_s.arg(seed)));
    while (p.history.canRedo())
        p.history.redo(p.m, p.typing);
    QVERIFY2(capture(p.m, nullptr) == games.last(),
        qPrintable(u"seed %1: redo does not end at step %2"_s.arg(seed).arg(steps.last())));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
