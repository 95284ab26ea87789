// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// The German set of 102 tiles, numbered 1..102 in alphabetical order; 101 and 102 are blanks.
namespace tiles {

inline constexpr int kTileCount = 102;
// The rack ("Bänkchen") has a slot more than the seven tiles a player holds.
inline constexpr int kRackSlots = 8;

// "_" for a blank.
QChar letterOf(int tileNumber);
int valueOf(int tileNumber);
// What a tile with this upper-case letter counts; 0 for anything else, as for a blank.
int valueOfLetter(QChar letter);

// The blanks' letters in the order of the blank letter cells bl(1)..bl(30); the last one
// stands for a blank without letter.
QString blankAlphabet();
// 1..30, or 0 when the character is not in the blank alphabet.
int blankLetterIndex(QChar letter);
// One of the 29 letters of the tile set, upper or lower case; nothing else is read as an
// umlaut.
bool isTileLetter(QChar c);
// A lower-case character that no blank can stand for, such as "é": a tile with it could not
// be painted.
bool isForeignBlankLetter(QChar letter);

} // namespace tiles
