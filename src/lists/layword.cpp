// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/layword.h"

#include "lists/candidatelist.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "scoring/resultline.h"
#include "tiles/laymove.h"
#include "tiles/turncommands.h"

#include <algorithm>
#include <optional>

void mnu_wunsch_Click(Murmex& m, Platform& platform)
{
    const std::optional<int> selected = selectedLine(m);
    if (!selected)
        return;
    // A line resultline::read cannot parse, or a word with a letter tiles::isForeignBlankLetter
    // accepts, leaves board and lists untouched.
    const std::optional<Placement> move = resultline::read(m.ergebnis_sortiert.line(*selected));
    if (!move || std::any_of(move->word.cbegin(), move->word.cend(), tiles::isForeignBlankLetter))
        return;
    // Only after both checks pass are gelegt and the word lists emptied and Command1_Click run,
    // before layMove lays the move.
    m.gelegt.clear();
    m.clearWordLists();
    Command1_Click(m);
    layMove(m, platform, *move);
}
