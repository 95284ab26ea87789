// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/wordgrade.h"

#include <QStringList>

struct MoveScore;
struct Murmex;
class CompoundJudge;
class Lexicon;

// The words of the move that the lexicon does not know, in the order the scoring found them
// (main word, then the cross words), each once, a blank as the upper-case letter it stands for.
struct MoveWordCheck
{
    QStringList unknown;
    QStringList compound; // compounds of known parts
    // What the points box shows: one unknown word outweighs any compounds.
    WordGrade grade() const;
};

// Nothing is looked up while the move does not count, and nothing is unknown while the
// German word graph cannot be read.
MoveWordCheck checkMoveWords(
    const MoveScore& move, const Lexicon& lexicon, CompoundJudge* compounds);

// The line under the points: why the tiles laid make no move ("Kein Zug: Lücke zwischen den
// Steinen"), else the words the lexicon does not know ("Unbekannt: HAUZ, ZX", then
// "Zusammengesetzt: ZIMMERTÜR", both parts joined by " · "); empty when there is nothing to
// say. A game situation being laid is no move, and so no fault.
QString moveCheckLine(const Murmex& m, const MoveScore& move, const MoveWordCheck& check);
