// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamewriter.h"
#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "tiles/cellevents.h"
#include "tiles/dragging.h"
#include "tiles/turncommands.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDragging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moveTable_data();
    void moveTable();
    void dropFromAnEmptyCellChangesNothing_data();
    void dropFromAnEmptyCellChangesNothing();
    void sevenTileLimit_data();
    void sevenTileLimit();
    void takenUpTileThatStaysIsBookedBack_data();
    void takenUpTileThatStaysIsBookedBack();
    void blankAsksForItsLetterUntilValid();
    void blankKeepsItsLetterInTheBag();
    void blankLosesItsLetterOnTheRack();
    void pointerShowsMovableTiles_data();
    void pointerShowsMovableTiles();
};

namespace {

// Each mode is a set of three flags that setMode writes.
enum class Mode { Playing, Drawing, Situation, UnfixedSituation };

// Playing hides the bag. Drawing shows the bag with no situation. Situation allows one and shows
// it. UnfixedSituation allows one without showing it.
void setMode(Murmex& m, Mode mode)
{
    m.bagHidden = mode == Mode::Playing;
    m.situationAllowed = mode == Mode::Situation || mode == Mode::UnfixedSituation;
    m.spielsituationShown = mode == Mode::Situation;
}

// Presses on the cell as the mouse does: the cell gets the focus first.
void press(Murmex& m, CellRef cell)
{
    cellFocused(m, cell);
    cellPressed(m, cell);
}

// This is what a cell holds once its tile leaves. Rack and bag cells share one empty state, while
// a square keeps its number and its letter and word factors.
QString emptyFormOf(const Murmex& m, CellRef cell)
{
    if (cell.area != CellRef::Area::Board)
        return state::kEmptyCell.toString();
    return state::emptySquare(cell.index, m.letterFactor[cell.index], m.wordFactor[cell.index]);
}

// Square 100 will hold a laid A and slot 0 an R; bag cell 67 keeps the tile the empty game gave
// it.
const CellRef kBoardTile = CellRef::board(100);
const CellRef kRackTile = CellRef::rack(0);
const CellRef kBagTile = CellRef::bag(67);

} // namespace

void TestDragging::moveTable_data()
{
    QTest::addColumn<CellRef>("source");
    QTest::addColumn<CellRef>("target");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("beeps");

    // Square 130 stays empty, 101 holds a laid E and 102 a fixed F. Slot 5 is free and slot 1
    // holds an S.
    const CellRef emptySquare = CellRef::board(130);
    const CellRef occupiedSquare = CellRef::board(101);
    const CellRef fixedSquare = CellRef::board(102);
    const CellRef emptySlot = CellRef::rack(5);
    const CellRef occupiedSlot = CellRef::rack(1);
    const CellRef anyBagCell = CellRef::bag(1);
    const Mode playing = Mode::Playing;
    const Mode drawing = Mode::Drawing;

    // In play an accepted drop on a square beeps once, a drop on a movable tile twice, and one on
    // a fixed tile or a taken slot once.
    QTest::newRow("board to empty square") << kBoardTile << emptySquare << playing << true << 1;
    QTest::newRow("board to occupied square")
        << kBoardTile << occupiedSquare << playing << false << 2;
    QTest::newRow("board to fixed square") << kBoardTile << fixedSquare << playing << false << 1;
    QTest::newRow("board to empty slot") << kBoardTile << emptySlot << playing << true << 0;
    QTest::newRow("board to occupied slot") << kBoardTile << occupiedSlot << playing << false << 1;
    // A tile dropped on the bag goes to the bag cell of its own number, whatever bag cell was
    // named.
    QTest::newRow("board to bag") << kBoardTile << anyBagCell << playing << true << 0;
    QTest::newRow("rack to empty square") << kRackTile << emptySquare << playing << true << 1;
    QTest::newRow("rack to occupied square")
        << kRackTile << occupiedSquare << playing << false << 2;
    QTest::newRow("rack to fixed square") << kRackTile << fixedSquare << playing << false << 1;
    QTest::newRow("rack to empty slot") << kRackTile << emptySlot << playing << true << 0;
    QTest::newRow("rack to occupied slot") << kRackTile << occupiedSlot << playing << false << 1;
    // Dropping a rack tile on its own slot counts as refused, with one beep.
    QTest::newRow("rack to its own slot") << kRackTile << kRackTile << playing << false << 1;
    QTest::newRow("rack to bag") << kRackTile << anyBagCell << playing << true << 0;

    // While drawing, nothing reaches the board and refusals make no sound. Only the rack takes
    // tiles, and a bag cell refuses a bag tile with a beep.
    QTest::newRow("drawing: board to square") << kBoardTile << emptySquare << drawing << false << 0;
    QTest::newRow("drawing: rack to square") << kRackTile << emptySquare << drawing << false << 0;
    QTest::newRow("drawing: rack to fixed square")
        << kRackTile << fixedSquare << drawing << false << 0;
    QTest::newRow("drawing: bag to square") << kBagTile << emptySquare << drawing << false << 0;
    QTest::newRow("drawing: board to slot") << kBoardTile << emptySlot << drawing << true << 0;
    QTest::newRow("drawing: bag to empty slot") << kBagTile << emptySlot << drawing << true << 0;
    QTest::newRow("drawing: bag to occupied slot")
        << kBagTile << occupiedSlot << drawing << false << 1;
    QTest::newRow("drawing: bag to bag") << kBagTile << anyBagCell << drawing << false << 1;

    // Only with a situation allowed may bag tiles go onto the board.
    QTest::newRow("situation: bag to square")
        << kBagTile << emptySquare << Mode::Situation << true << 1;
    QTest::newRow("situation: bag to occupied square")
        << kBagTile << occupiedSquare << Mode::Situation << false << 2;
    QTest::newRow("situation: rack to square")
        << kRackTile << emptySquare << Mode::Situation << true << 1;
    QTest::newRow("unfixed situation: bag to square")
        << kBagTile << emptySquare << Mode::UnfixedSituation << true << 1;
}

// Each move is accepted or refused with its beeps; a refused move leaves its tile where it
// was, the board stays booked tile by tile and the points are those of the board.
void TestDragging::moveTable()
{
    QFETCH(CellRef, source);
    QFETCH(CellRef, target);
    QFETCH(Mode, mode);
    QFETCH(bool, moved);
    QFETCH(int, beeps);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::lay(m, 100, u'A');
    fixture::lay(m, 101, u'E');
    fixture::fix(m, 102, u'F');
    fixture::fix(m, 113, u'H');
    fixture::putOnRack(m, 0, u'R');
    fixture::putOnRack(m, 1, u'S');
    rechnen(m);
    // The points are pinned before the move, so the rescoring after it can be trusted.
    QCOMPARE(m.punkte.text(), u"6"_s);
    setMode(m, mode);
    const QString sourceBefore = cellAt(m, source).state;
    // The tile's number is read from the source's state, so the tile can be found wherever it
    // lands.
    const int tile = state::tileNumber(sourceBefore);

    press(m, source);
    cellDropped(m, fake.platform(), target, source);

    // A drop on the bag is checked at the bag cell of the tile's number, and any other drop at the
    // target.
    const Cell& arrival = target.area == CellRef::Area::Bag ? m.s[tile] : cellAt(m, target);
    QCOMPARE(fake.beeps(), beeps);
    QCOMPARE(cellAt(m, source).showsPicture(), !moved);
    // The tile shows at the arrival cell when it moved, or when arrival and source are the same
    // cell, as with the rack's own slot.
    QCOMPARE(arrival.showsPicture() && state::tileNumber(arrival.state) == tile,
        moved || &arrival == &cellAt(m, source));
    QCOMPARE(cellAt(m, source).state, moved ? emptyFormOf(m, source) : sourceBefore);
    // After every case the booking lists exactly the board's movable tiles.
    QCOMPARE(m.gelegt.lines(), fixture::bookingOfTheBoard(m));
    // While a situation is shown the points are not compared.
    if (!m.spielsituationShown) {
        const QString shown = m.punkte.text();
        rechnen(m);
        QCOMPARE(shown, m.punkte.text());
    }
}

void TestDragging::dropFromAnEmptyCellChangesNothing_data()
{
    QTest::addColumn<CellRef>("source");
    QTest::addColumn<CellRef>("target");
    const CellRef emptySquare = CellRef::board(130);
    const CellRef emptySlot = CellRef::rack(5);
    // This bag cell is emptied below, so a drag from it names no tile.
    const CellRef emptyBagCell = CellRef::bag(kBagTile.index);
    QTest::newRow("empty square to square") << emptySquare << CellRef::board(131);
    QTest::newRow("empty slot to square") << emptySlot << CellRef::board(131);
    QTest::newRow("empty bag cell to square") << emptyBagCell << CellRef::board(131);
    QTest::newRow("empty square to slot") << emptySquare << CellRef::rack(6);
    QTest::newRow("empty bag cell to slot") << emptyBagCell << CellRef::rack(6);
    QTest::newRow("empty slot to bag") << emptySlot << CellRef::bag(1);
}

// A drag names a cell that holds no tile, as a drag from another running copy of the program
// would: no phantom tile appears and nothing else changes.
void TestDragging::dropFromAnEmptyCellChangesNothing()
{
    QFETCH(CellRef, source);
    QFETCH(CellRef, target);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::lay(m, 113, u'A');
    fixture::putOnRack(m, 0, u'R');
    // With bag cell 67 empty, the drags named from it carry nothing.
    m.s[kBagTile.index] = {state::kEmptyCell.toString(), Picture()};
    // Situation is the mode that refuses least, so no refusal comes from the mode alone.
    setMode(m, Mode::Situation);
    // The saved flag and the game file's bytes are taken before, and both must come out unchanged.
    m.boardSaved = true;
    const QByteArray before = gameFile(m);

    // No press comes first, just as a drag from outside this window brings none.
    cellDropped(m, fake.platform(), target, source);

    QCOMPARE(gameFile(m), before);
    QVERIFY(m.boardSaved);
}

void TestDragging::sevenTileLimit_data()
{
    QTest::addColumn<int>("inPlay");
    QTest::addColumn<CellRef>("source");
    QTest::addColumn<CellRef>("target");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("moved");

    // Square 200 and slot 6 are free in every row.
    const CellRef square = CellRef::board(200);
    const CellRef slot = CellRef::rack(6);
    // A drop from rack to board keeps the count in play, so it passes at 7 and fails at 8. A drop
    // from bag to rack adds one, so it passes only at 6. A shown situation ignores the limit, an
    // unfixed one does not.
    QTest::newRow("rack to board at 6") << 6 << kRackTile << square << Mode::Playing << true;
    QTest::newRow("rack to board at 7") << 7 << kRackTile << square << Mode::Playing << true;
    QTest::newRow("rack to board at 8") << 8 << kRackTile << square << Mode::Playing << false;
    QTest::newRow("bag to rack at 6") << 6 << kBagTile << slot << Mode::Drawing << true;
    QTest::newRow("bag to rack at 7") << 7 << kBagTile << slot << Mode::Drawing << false;
    QTest::newRow("bag to rack at 8") << 8 << kBagTile << slot << Mode::Drawing << false;
    QTest::newRow("situation: bag to board at 8")
        << 8 << kBagTile << square << Mode::Situation << true;
    QTest::newRow("unfixed situation: bag to board at 7")
        << 7 << kBagTile << square << Mode::UnfixedSituation << true;
    QTest::newRow("unfixed situation: bag to board at 8")
        << 8 << kBagTile << square << Mode::UnfixedSituation << false;
}

// More than seven tiles in play close the board, seven close the bag; refusals are silent.
void TestDragging::sevenTileLimit()
{
    QFETCH(int, inPlay);
    QFETCH(CellRef, source);
    QFETCH(CellRef, target);
    QFETCH(Mode, mode);
    QFETCH(bool, moved);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    // Slots 0 to 4 hold five tiles, and inPlay - 5 more lie from square 1; at 8 that is squares 1
    // to 3.
    for (int slot = 0; slot < 5; ++slot)
        fixture::putOnRack(m, slot, u'E');
    for (int square = 1; square <= inPlay - 5; ++square)
        fixture::lay(m, square, u'N');
    setMode(m, mode);

    press(m, source);
    cellDropped(m, fake.platform(), target, source);

    QCOMPARE(cellAt(m, target).showsPicture(), moved);
    QCOMPARE(cellAt(m, source).showsPicture(), !moved);
    // Only an accepted drop onto the board beeps.
    QCOMPARE(fake.beeps(), moved && target.area == CellRef::Area::Board ? 1 : 0);
}

void TestDragging::takenUpTileThatStaysIsBookedBack_data()
{
    QTest::addColumn<bool>("releasedOutside");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("inPlay");
    QTest::newRow("released on its square") << false << Mode::Playing << 7;
    QTest::newRow("released on its square, bag shown") << false << Mode::Drawing << 7;
    QTest::newRow("released on its square, eight in play") << false << Mode::Playing << 8;
    QTest::newRow("released outside every cell") << true << Mode::Playing << 7;
    QTest::newRow("released outside, bag shown") << true << Mode::Drawing << 7;
}

// A press takes the tile up and rescores without it; when the tile stays on its square it is
// booked again and scored with the rest, silently.
void TestDragging::takenUpTileThatStaysIsBookedBack()
{
    QFETCH(bool, releasedOutside);
    QFETCH(Mode, mode);
    QFETCH(int, inPlay);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::fix(m, 113, u'H');
    fixture::lay(m, 114, u'B');
    fixture::lay(m, 115, u'A');
    // The two laid tiles and inPlay - 2 rack tiles make inPlay in play.
    for (int slot = 0; slot < inPlay - 2; ++slot)
        fixture::putOnRack(m, slot, u'E');
    rechnen(m);
    QCOMPARE(m.punkte.text(), u"6"_s);
    setMode(m, mode);
    const QStringList booked = m.gelegt.lines();

    // The press takes B up: the held square is 114, and the booking keeps only the A's line.
    press(m, CellRef::board(114));
    QCOMPARE(m.dragSourceSquare, 114);
    QCOMPARE(m.gelegt.count(), 1);
    // The tile stays either by a release outside every cell or by a drop on its own square; both
    // must end the same way.
    if (releasedOutside)
        dragEndedOutside(m, CellRef::board(114));
    else
        a_DragDrop(m, fake.platform(), 114, CellRef::board(114));

    QCOMPARE(fake.beeps(), 0);
    QCOMPARE(m.gelegt.lines(), booked);
    QCOMPARE(m.a[114].state, u"114 B03 M 1 1 006"_s);
    QCOMPARE(m.dragSourceSquare, 0);
    // The points return to those before the press, so the B is scored again.
    QCOMPARE(m.punkte.text(), u"6"_s);
}

void TestDragging::blankAsksForItsLetterUntilValid()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    // A lower-case letter puts a blank on the rack, and putOnRack returns the blank's number.
    const int blank = fixture::putOnRack(m, 0, u'e');
    // Three answers are queued: two letters are refused, closing is refused, and a single E is
    // taken. The dialog keeps asking until it gets the E.
    fake.typeInBlankDialog(u"xy"_s);
    fake.typeInBlankDialog(std::nullopt);
    fake.typeInBlankDialog(u"E"_s);

    press(m, CellRef::rack(0));
    a_DragDrop(m, fake.platform(), 113, CellRef::rack(0));

    QCOMPARE(fake.blankDialogShown(), 3);
    // The laid blank shows its letter in lower case with value 00.
    const QString laid = u"113 e00 M 1 2 "_s + state::threeDigits(blank);
    QCOMPARE(m.a[113].state, laid);
    QCOMPARE(m.a[113].picture, Picture::blankLetter(5));
    QCOMPARE(m.gelegt.lines(), QStringList{u'+' + laid});
    QCOMPARE(m.bb[0].state, state::kEmptyCell.toString());
    // The one beep is that of the accepted drop on the board.
    QCOMPARE(fake.beeps(), 1);
}

// Back in the bag a blank keeps its letter, and laid again it is not asked for.
void TestDragging::blankKeepsItsLetterInTheBag()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    const int blank = fixture::lay(m, 113, u'e');

    press(m, CellRef::board(113));
    // Dropped on the bag, the blank goes to the bag cell of its own number with its letter e, and
    // its square and booking are emptied.
    s_DragDrop(m, fake.platform(), CellRef::board(113));

    QCOMPARE(m.s[blank].state, u"___ e00 M _ _ "_s + state::threeDigits(blank));
    QCOMPARE(m.s[blank].picture, Picture::blankLetter(5));
    QCOMPARE(m.a[113].state, u"113 ___ M 1 2 ___"_s);
    QVERIFY(m.gelegt.isEmpty());

    Command5_Click(m);
    press(m, CellRef::bag(blank));
    a_DragDrop(m, fake.platform(), 120, CellRef::bag(blank));
    QCOMPARE(fake.blankDialogShown(), 0);
    // The blank keeps its letter e from the bag, so no dialog was shown.
    QCOMPARE(m.a[120].state, u"120 e00 M 1 3 "_s + state::threeDigits(blank));
    QCOMPARE(m.a[120].picture, Picture::blankLetter(5));
}

void TestDragging::blankLosesItsLetterOnTheRack()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    const int blank = fixture::lay(m, 113, u'e');

    press(m, CellRef::board(113));
    bb_DragDrop(m, fake.platform(), 3, CellRef::board(113));

    // On the rack the blank shows "_00" and its plain tile picture, so its letter is gone.
    QCOMPARE(m.bb[3].state, u"___ _00 M _ _ "_s + state::threeDigits(blank));
    QCOMPARE(m.bb[3].picture, Picture::tile(blank));
    QCOMPARE(m.a[113].state, u"113 ___ M 1 2 ___"_s);
    QVERIFY(m.gelegt.isEmpty());
}

void TestDragging::pointerShowsMovableTiles_data()
{
    QTest::addColumn<CellRef>("cell");
    QTest::addColumn<bool>("movable");
    QTest::newRow("laid tile") << CellRef::board(113) << true;
    QTest::newRow("fixed tile") << CellRef::board(114) << false;
    QTest::newRow("empty square") << CellRef::board(115) << false;
    QTest::newRow("rack tile") << CellRef::rack(0) << true;
    QTest::newRow("empty slot") << CellRef::rack(1) << false;
    // Bag cell 102 still holds its tile after the empty game starts.
    QTest::newRow("bag tile") << CellRef::bag(102) << true;
}

// Text2 shows the state string of the cell under the mouse.
void TestDragging::pointerShowsMovableTiles()
{
    QFETCH(CellRef, cell);
    QFETCH(bool, movable);
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::lay(m, 113, u'A');
    fixture::fix(m, 114, u'B');
    fixture::putOnRack(m, 0, u'C');
    // cellHovered reports whether the cell holds a movable tile: a laid, rack or bag tile, but not
    // a fixed tile or an empty cell.
    const bool shown = cellHovered(m, cell);
    QCOMPARE(shown, movable);
    // Text2 shows the cell's state whether its tile is movable or not.
    QCOMPARE(m.Text2.text(), cellAt(m, cell).state);
}

QTEST_GUILESS_MAIN(TestDragging)
#include "tst_dragging.moc"
