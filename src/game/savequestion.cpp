// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/savequestion.h"

#include "game/savecommands.h"
#include "model/murmex.h"
#include "platform/platform.h"

bool saveQuestion(Murmex& m, Platform& platform)
{
    if (m.boardSaved)
        return true;
    switch (platform.messages.askYesNoOrCancel(
        kAchtungCapitals.toString(), kSaveQuestionText.toString(), MessageBoxes::Icon::Question)) {
    case MessageBoxes::Answer::Yes:
        Command4_Click(m);
        // False: the command stops here, and boardSaved stays false until the save panel writes
        // the game.
        return false;
    case MessageBoxes::Answer::No:
        // Marking the board saved lets the command go on without asking again.
        m.boardSaved = true;
        return true;
    case MessageBoxes::Answer::Cancel:
        break;
    }
    return false;
}
