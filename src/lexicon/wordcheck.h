// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

struct MoveScore;
class Lexicon;

// The words of the move that the lexicon does not know, in the order the scoring found them
// (main word, then the cross words), each once, a blank as the upper-case letter it stands
// for. Nothing is looked up while the move does not count.
QStringList unknownWords(const MoveScore& move, const Lexicon& lexicon);

// The line under the points: "Unbekannt: HAUZ, ZX", empty when all words are known.
QString unknownWordsLine(const QStringList& unknown);
