// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

struct Murmex;
class Lexicon;

// The words of the move on the board that the lexicon does not know, in the order rechnen
// found them (main word, then the cross words), each once, a blank as the upper-case letter it
// stands for. Nothing is looked up while the move does not count.
QStringList unknownWords(const Murmex& m, const Lexicon& lexicon);

// The line under the points: "Unbekannt: HAUZ, ZX", empty when all words are known.
QString unknownWordsLine(const QStringList& unknown);
