// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Lexicon;
struct Murmex;
struct Platform;

// "Zugvorschläge": tidies the board like "Aufräumen", then adds the best legal moves for the
// rack that are not listed yet, up to 25 result lines. With "jedes Wort nur einmal" each word
// (its main word as the result line shows it, a blank counting as its letter) comes once, at
// its best placement in the best-first order. The rack stays as it is; when there is nothing
// to suggest, or the German words cannot be read, a message says why and the list stays.
void mnu_zugvorschläge_Click(Murmex& m, Platform& platform, const Lexicon& lexicon);
