// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

class CompoundJudge;
class Lexicon;

// How well a word is known, from best to worst: in the lexicon (the player's own words
// included), a compound of known parts that the lexicon lacks, or neither.
enum class WordGrade { Known, Compound, Unknown };

// The compound judge is asked only for a word the lexicon lacks; without one (nullptr) such a
// word is unknown.
WordGrade gradeWord(QStringView upperCaseWord, const Lexicon& lexicon, CompoundJudge* compounds);
