// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/turncommands.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "platform/platform.h"
#include "record/fixing.h"
#include "record/recordcommands.h"
#include "scoring/rechnen.h"
#include "scoring/resultlists.h"
#include "tiles/cellmoves.h"
#include "tiles/tilesinplay.h"

void Command1_Click(Murmex& m)
{
    for (int q = 1; q <= board::kSquareCount; ++q) {
        if (!carriesMovableTile(m.a[q].state))
            continue;
        const std::optional<int> slot = firstFreeSlot(m);
        if (!slot)
            continue;
        const int booking = int(m.gelegt.lines().indexOf(u'+' + m.a[q].state));
        if (booking >= 0)
            m.gelegt.removeItem(booking);
        squareToRack(m, q, *slot);
    }
    m.clearWordLists();
    m.punkte.setText(QStringLiteral("0"));
    // A tile that found no free slot stays on the board, booked and scored.
    rechnen(m);
    m.boardSaved = false;
}

void Command3_Click(Murmex& m, Platform& platform)
{
    const Fixing fixing = fixingOf(m);
    if (!fixing.noMove.isEmpty()
        && !platform.messages.askYesNoDefaultNo(kAchtung.toString(),
            u"Die gelegten Buchstaben ergeben keinen gültigen Zug: " + fixing.noMove
                + u".\nSollen sie trotzdem fixiert werden? Sie kommen dann als Stellung ohne "
                  u"Punkte in den Spielverlauf.",
            MessageBoxes::Icon::Question))
        return;
    fixTiles(m, platform, fixing);
}

void fixTiles(Murmex& m, Platform& platform, const Fixing& fixing)
{
    for (int q = 1; q <= board::kSquareCount; ++q) {
        Cell& square = m.a[q];
        if (square.showsPicture())
            square.state = state::fixed(square.state);
    }
    m.gelegt.clear();
    if (m.Option1.isSelected(option::kClearListsOnFixing))
        listen_löschen(m);
    // No move is left on the board, so the points of the last one are gone too.
    rechnen(m);
    m.boardSaved = false;
    for (const Entry& entry : fixing.entries)
        enterEntry(m, platform, entry);
}

void mnu_sos_Click(Murmex& m)
{
    m.releaseChecked = !m.releaseChecked;
}

void a_Click(Murmex& m, Platform& platform, int q)
{
    if (!m.releaseChecked)
        return;
    Cell& square = m.a[q];
    const bool yes = platform.messages.askYesNo(kAchtung.toString(),
        u"Sollen der Buchstabe " + state::letter(square.state) + u" wieder gelöst werden?",
        MessageBoxes::Icon::Question);
    // Only a fixed tile joins the move; an empty square or a movable tile has nothing to book.
    const bool fixedTile = square.showsPicture() && state::isFixed(square.state);
    if (yes) {
        square.state = state::released(square.state, m.letterFactor[q], m.wordFactor[q]);
        if (fixedTile)
            m.gelegt.addItem(u'+' + square.state);
        m.spielsituationShown = true;
        m.bagHidden = false;
        m.situationAllowed = true;
        m.boardSaved = false;
    }
    // One release needs one new check of the menu item.
    m.releaseChecked = false;
}

void Command5_Click(Murmex& m)
{
    m.bagHidden = false;
    m.situationAllowed = true;
    m.spielsituationShown = true;
}
