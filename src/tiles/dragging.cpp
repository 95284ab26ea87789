// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/dragging.h"

#include "model/murmex.h"
#include "model/placedline.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "platform/platform.h"
#include "scoring/protokollreinigen.h"
#include "scoring/rechnen.h"
#include "tiles/blankoersatz.h"
#include "tiles/cellmoves.h"
#include "tiles/tilesinplay.h"
#include "tiles/turntiles.h"

#include <optional>

namespace {

bool wasTakenUp(const Murmex& m, CellRef source)
{
    return source.area == CellRef::Area::Board && source.index == m.dragSourceSquare;
}

// The press booked the tile as taken up; when it does not leave its square after all, it is
// laid there again, or the move would be scored without it.
bool layBackIfTakenUp(Murmex& m, CellRef source)
{
    if (!wasTakenUp(m, source))
        return false;
    m.gelegt.addItem(placed::laid(m.a[source.index].state));
    return true;
}

void askBlankLetter(Murmex& m, Platform& platform, Cell& square)
{
    std::optional<BlankChoice> choice;
    do {
        m.nr.setText({});
        showBlankoersatz(m, platform);
    } while (!(choice = chosenBlank(m)));
    square.picture = Picture::blankLetter(choice->index);
    square.state = state::withLetter(square.state, choice->letter);
}

void layOnSquare(Murmex& m, Platform& platform, Cell& square, Cell& source)
{
    square.picture = source.picture;
    square.state = state::withTileOf(square.state, source.state);
    source.picture = Picture();
    if (state::letter(square.state) == u'_')
        askBlankLetter(m, platform, square);
    m.gelegt.addItem(placed::laid(square.state));
    säckchen(m);
    platform.sound.beep();
}

void finishBoardDrop(Murmex& m)
{
    if (m.bagHidden)
        protokoll_reinigen(m);
    if (!m.spielsituationShown)
        rechnen(m);
    m.dragSourceSquare = 0;
}

} // namespace

bool a_MouseDown(Murmex& m, int q)
{
    const QString& square = m.a[q].state;
    if (!carriesMovableTile(square))
        return false;
    m.dragSourceSquare = q;
    m.gelegt.addItem(placed::takenUp(square));
    protokoll_reinigen(m);
    if (!m.spielsituationShown)
        rechnen(m);
    return true;
}

bool bb_MouseDown(Murmex& m, int slot)
{
    m.dragSourceSquare = 0;
    return state::hasTileNumber(m.bb[slot].state);
}

bool s_MouseDown(const Murmex& m, int cell)
{
    return state::hasTileNumber(m.s[cell].state);
}

void a_GotFocus(Murmex& m)
{
    m.focusArea = QStringLiteral("Brett");
}

void bb_GotFocus(Murmex& m)
{
    m.focusArea = QStringLiteral("Bänkchen");
}

void s_GotFocus(Murmex& m)
{
    m.focusArea = QStringLiteral("Säckchen");
}

void a_DragDrop(Murmex& m, Platform& platform, int q, CellRef source)
{
    if (!cellAt(m, source).showsPicture())
        return;
    m.boardSaved = false;
    m.dropSquare = q;
    Cell& square = m.a[q];
    // Released where it was taken up: the tile never left, so neither the limit nor the mode
    // can refuse it.
    if (source == CellRef::board(q) && wasTakenUp(m, source)) {
        layBackIfTakenUp(m, source);
        finishBoardDrop(m);
        return;
    }
    // The limit and the mode refuse silently, a fixed square with one beep.
    const bool refusedSilently = (tilesInPlay(m) > kTilesPerPlayer && !m.spielsituationShown)
        || (!m.bagHidden && !m.situationAllowed);
    const bool onFixedTile = !refusedSilently && state::isFixed(square.state);
    if (onFixedTile)
        platform.sound.beep();
    if (refusedSilently || onFixedTile) {
        if (layBackIfTakenUp(m, source))
            finishBoardDrop(m);
        return;
    }
    if (!square.showsPicture()) {
        layOnSquare(m, platform, square, cellAt(m, source));
    } else {
        platform.sound.beep();
        platform.sound.beep();
        layBackIfTakenUp(m, source);
    }
    finishBoardDrop(m);
}

void bb_DragDrop(Murmex& m, Platform& platform, int slot, CellRef source)
{
    // Only tiles from the bag are held back: fewer than seven may be in play.
    if (!cellAt(m, source).showsPicture()
        || (tilesInPlay(m) >= kTilesPerPlayer && m.focusArea == u"Säckchen"))
        return;
    Cell& rack = m.bb[slot];
    Cell& from = cellAt(m, source);
    bool laidBack = false;
    if (!rack.showsPicture()) {
        if (source.area == CellRef::Area::Bag)
            turntiles::noteDrawn(m, state::tileNumber(from.state));
        rack.picture = from.picture;
        rack.state = state::withTileOf(rack.state, from.state);
        unletterBlank(rack);
        from.picture = Picture();
        from.state = state::emptied(from.state);
        m.boardSaved = false;
    } else {
        platform.sound.beep();
        laidBack = layBackIfTakenUp(m, source);
    }
    if (m.bagHidden)
        protokoll_reinigen(m);
    if ((m.bagHidden || laidBack) && !m.spielsituationShown)
        rechnen(m);
}

void s_DragDrop(Murmex& m, Platform& platform, CellRef source)
{
    Cell& from = cellAt(m, source);
    if (!from.showsPicture())
        return;
    m.dragSourceSquare = 0;
    const int tile = state::tileNumber(from.state);
    // A damaged game file may carry any tile number; such a tile has no home in the bag.
    if (tile < 1 || tile > tiles::kTileCount || m.s[tile].showsPicture()) {
        platform.sound.beep();
        return;
    }
    if (source.area == CellRef::Area::Rack)
        turntiles::notePutBack(m, tile);
    // A blank keeps its letter in the bag; only the rack takes it away.
    m.s[tile] = {state::offBoard(from.state), from.picture};
    from.picture = Picture();
    if (source.area == CellRef::Area::Board) {
        const int q = source.index;
        from.state = state::emptySquare(q, m.letterFactor[q], m.wordFactor[q]);
    } else {
        from.state = state::kEmptyCell.toString();
    }
    säckchen(m);
    m.boardSaved = false;
}

void dragEndedOutside(Murmex& m, CellRef source)
{
    if (!layBackIfTakenUp(m, source))
        return;
    if (!m.spielsituationShown)
        rechnen(m);
    m.dragSourceSquare = 0;
}
