// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// A word list's form as the tiles can spell it: upper case, "ß" as "SS", 2 to 15 letters of
// A–Z, Ä, Ö, Ü; nullopt for anything else (hyphens, apostrophes, digits, other letters).
std::optional<QString> normalisedWordForm(QStringView form);
// Any text as the tiles spell it: upper case, "ß" as "SS"; other characters stay.
QString tileSpelling(QStringView text);
