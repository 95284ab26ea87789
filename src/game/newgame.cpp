// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/newgame.h"

#include "game/savequestion.h"
#include "model/emptygame.h"
#include "model/murmex.h"

bool neu_Click(Murmex& m, Platform& platform)
{
    if (!saveQuestion(m, platform))
        return false;
    emptyGameReset(m);
    // Clearing both names makes a quick save open the save panel instead of writing to the earlier
    // file.
    m.laden_speichern[kLoadPanel].Datei.setText({});
    m.gameFile.clear();
    return true;
}
