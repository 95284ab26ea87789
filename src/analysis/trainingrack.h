// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

#include <optional>

class Random;

// The racks of a training: drawn at random as "Buchstaben ziehen" draws, but every rack holds
// enough vowels (A E I O U Ä Ö Ü) and consonants, a blank counting as both. Racks and bags are
// their letters as the record writes them, a blank as "?".
namespace trainingrack {

inline constexpr int kRackSize = 7;
inline constexpr int kStrictTurns = 15;

struct Rule
{
    int vowels = 0;
    int consonants = 0;
};

// Two of each in the first fifteen turns, one of each after; turns count from 1.
Rule ruleFor(int turn);

// Near the end a rack holds what is left, fewer than seven tiles; it must keep the rule all
// the same, so that a short rack of consonants ends the training rather than a turn without
// a word.
int rackSize(QStringView kept, QStringView bag);
bool keepsRule(QStringView rack, Rule rule);

// Whether the bag can fill the kept tiles up to rackSize so that the rack keeps the rule,
// counted from the vowels, consonants and blanks there are, not tried.
bool canDraw(QStringView kept, QStringView bag, Rule rule);

// The bag's tiles that fill the kept ones up to a rack keeping the rule, by their index in
// bag, in the order they come onto the rack; nothing when canDraw says no. Drawing again
// until a rack keeps the rule gives every rack that keeps it the same chance; this draws
// such a rack at once, by its counts first, so it ends whatever the random numbers are.
std::optional<QList<int>> draw(QStringView kept, QStringView bag, Rule rule, Random& random);

} // namespace trainingrack
