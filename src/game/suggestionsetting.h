// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QString>

struct Murmex;

// "Zugvorschläge: jedes Wort nur einmal" of the options window is kept from run to run in a
// file of its own beside optionen.ini, which keeps exactly its option values:
// "zugvorschläge.ini", one line "1" (each word once) or "0".
QString suggestionSettingPath(const Murmex& m);

// Start-up: a missing or unreadable file leaves every placement listed.
void readSuggestionSetting(Murmex& m);

// "speichern" in the options window; without a data directory the choice lasts for this run.
WriteResult writeSuggestionSetting(const Murmex& m);
