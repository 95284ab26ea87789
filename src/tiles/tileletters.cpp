// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/tileletters.h"

#include "model/murmex.h"
#include "model/statestring.h"
#include "record/turn.h"
#include "tiles/tilesinplay.h"

#include <algorithm>

namespace {

// Takes rackLetter of each cell that holds accepts, then sorts the result with sortedRack.
template <typename Cells, typename Holds> QString lettersOf(const Cells& cells, Holds holds)
{
    QString letters;
    for (const Cell& cell : cells)
        if (holds(cell))
            letters += rackLetter(cell.state);
    return sortedRack(letters);
}

} // namespace

QChar rackLetter(QStringView state)
{
    // Every blank gives kRackBlank whatever letter it bears; every other tile gives its letter in
    // upper case.
    return state::isBlank(state) ? kRackBlank : state::letter(state).toUpper();
}

QString sortedRack(QString letters)
{
    // The sort key is the pair (is blank, letter), and false sorts before true, so the blanks go
    // last. For example, "?BA" becomes "AB?".
    std::sort(letters.begin(), letters.end(), [](QChar a, QChar b) {
        return std::pair(a == kRackBlank, a) < std::pair(b == kRackBlank, b);
    });
    return letters;
}

QString rackLetters(const Murmex& m)
{
    return lettersOf(m.bb, [](const Cell& slot) { return slot.showsPicture(); });
}

QString bagLetters(const Murmex& m)
{
    // Rack slots count with any picture, but bag and board cells count only with a movable tile.
    return lettersOf(m.s, showsMovableTile);
}

QString laidLetters(const Murmex& m)
{
    return lettersOf(m.a, showsMovableTile);
}
