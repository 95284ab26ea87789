// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/laymove.h"

#include "model/murmex.h"
#include "model/statestring.h"
#include "platform/platform.h"
#include "tiles/cellevents.h"
#include "tiles/knownblankletter.h"

#include <optional>

namespace {

// Its beep does nothing; layMove puts it in place of the platform's sound.
class Silence : public Sound
{
public:
    void beep() override { }
};

// A lower-case letter takes the first slot that shows a blank, even when a tile of that letter is
// also on the rack. A capital takes the first non-blank tile with that letter.
std::optional<int> slotHolding(const Murmex& m, QChar letter)
{
    for (int slot = 0; slot < int(m.bb.size()); ++slot) {
        const Cell& cell = m.bb[slot];
        if (cell.showsPicture()
            && (letter.isLower()
                    ? state::isBlank(cell.state)
                    : !state::isBlank(cell.state) && state::letter(cell.state) == letter))
            return slot;
    }
    return std::nullopt;
}

} // namespace

void layTile(Murmex& m, Platform& platform, CellRef source, int square, QChar blankLetter)
{
    // The order is focus, press, drop. The focus sets focusArea, which the drop handlers check,
    // and the press books a board tile as taken up.
    cellFocused(m, source);
    cellPressed(m, source);
    // Only the blank dialog is replaced, so a blank dropped on the square gets blankLetter without
    // asking the player.
    KnownBlankLetter answer(blankLetter);
    Platform answered{platform.sound, platform.messages, answer, platform.clipboard,
        platform.printer, platform.random, platform.fileDialog};
    cellDropped(m, answered, CellRef::board(square), source);
}

void layMove(Murmex& m, Platform& platform, const Placement& move)
{
    Silence silence;
    Platform quiet{silence, platform.messages, platform.blankDialog, platform.clipboard,
        platform.printer, platform.random, platform.fileDialog};
    // Letter i of the word belongs to square squareAt(i). Squares that already hold a tile use up
    // their letter without laying one. When no slot has a letter, laying stops and the tiles laid
    // so far stay where they are.
    for (int i = 0; i < move.length(); ++i) {
        const int square = move.squareAt(i);
        if (state::holdsTile(m.a[square].state))
            continue;
        const QChar letter = move.word.at(i);
        const std::optional<int> slot = slotHolding(m, letter);
        if (!slot)
            return;
        layTile(m, quiet, CellRef::rack(*slot), square, letter);
    }
}
