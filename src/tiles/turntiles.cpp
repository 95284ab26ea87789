// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/turntiles.h"

#include "model/murmex.h"
#include "model/statestring.h"
#include "tiles/tileletters.h"
#include "tiles/tilesinplay.h"

namespace turntiles {

namespace {

// Keeps only the put-back tiles whose bag cell still shows a picture. A tile that has left the bag
// again drops out here, although it stays in putBack.
QList<int> putBackInBag(const Murmex& m)
{
    QList<int> tiles;
    for (const int tile : m.putBack)
        if (m.s[tile].showsPicture())
            tiles.append(tile);
    return tiles;
}

} // namespace

// A tile is listed at most once, however often it is put back.
void notePutBack(Murmex& m, int tile)
{
    if (!m.putBack.contains(tile))
        m.putBack.append(tile);
}

void noteDrawn(Murmex& m, int tile)
{
    // A turn's move has begun once a movable tile lies on the board or a put-back tile is still in
    // the bag. Before that, the tile counts as part of the rack the move starts from.
    if (movableTilesOnBoard(m) > 0 || !putBackInBag(m).isEmpty())
        m.drawnInTurn.append(tile);
}

void clear(Murmex& m)
{
    m.putBack.clear();
    m.drawnInTurn.clear();
}

// For example, laid D, rack tiles A, B, C, and E drawn this turn on the rack give "ABCD".
std::optional<QString> rackBefore(const Murmex& m)
{
    QString letters = laidLetters(m);
    for (const Cell& slot : m.bb)
        if (slot.showsPicture() && !m.drawnInTurn.contains(state::tileNumber(slot.state)))
            letters += rackLetter(slot.state);
    for (const int tile : putBackInBag(m))
        letters += rackLetter(m.s[tile].state);
    // Eight slots and a game situation can hold more than any player may.
    if (letters.isEmpty() || letters.size() > kTilesPerPlayer)
        return std::nullopt;
    return sortedRack(letters);
}

QString exchanged(const Murmex& m)
{
    QString letters;
    for (const int tile : putBackInBag(m))
        letters += state::isBlank(m.s[tile].state) ? u'_' : state::letter(m.s[tile].state);
    return letters;
}

} // namespace turntiles
