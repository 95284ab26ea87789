// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class MessageBoxes;
struct Murmex;

// "Wörter prüfen" is kept from run to run in a file of its own beside optionen.ini, which
// keeps exactly its option values: "wörter_prüfen.ini", one line "1" or "0".
QString wordCheckFilePath(const Murmex& m);

// Start-up: a missing or unreadable file leaves the check on.
void readWordCheckSetting(Murmex& m);

// The menu item "Wörter prüfen": turns the check on or off and keeps the choice. When the file
// cannot be written, the old one stays, the choice lasts for this run and the player is told
// why.
void mnu_woerterpruefen_Click(Murmex& m, MessageBoxes& messages);
