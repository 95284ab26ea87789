// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/tool/hunspelldic.h"

#include <QStringList>

#include <optional>

// The texts of the word lists the lexicon is made of.
struct SourceTexts
{
    QString wordList; // one form a line
    QString hunspellDic; // stems with affix flags, decoded
    QString germanEnglish; // "German :: English" entries
};

// The forms the game allows, normalised for the board, and those the sources hold that the
// rules left out (names, abbreviations, forms only they give), for checking the rules by hand.
struct GameForms
{
    QStringList words;
    QStringList dropped;
};

// The sources' forms under the game's rules: no abbreviations (a capital after the
// first letter, or no vowel), no names
// (a capitalised form counts only where a source knows it as a common noun: a plural, a
// gender in the German–English dictionary, a noun's ending, or a compound of known parts),
// and every case form of the nouns the German–English dictionary adds, a compound inflected
// like its last part where the hunspell dictionary knows that part. nullopt when unmunch fails.
std::optional<GameForms> gameForms(const SourceTexts& sources, const Unmuncher& unmuncher);
