// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/loadcommand.h"

#include "game/filepanels.h"
#include "game/savequestion.h"
#include "model/murmex.h"

bool l_Command_Click(Murmex& m, Platform& platform)
{
    // False after Yes (the save panel opened instead) or Cancel; the load panel then stays closed.
    if (!saveQuestion(m, platform))
        return false;
    showPanel(m, kLoadPanel);
    goToDataDirectory(m, kLoadPanel);
    m.boardSaved = true;
    return true;
}
