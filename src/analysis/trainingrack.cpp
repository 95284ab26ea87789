// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/trainingrack.h"

#include "analysis/unseentiles.h"
#include "platform/random.h"
#include "record/turn.h"

#include <algorithm>
#include <array>

namespace trainingrack {

namespace {

// kKinds is the number of kinds and sizes every Counts array, so it must stay last.
enum Kind { kVowel, kConsonant, kBlank, kKinds };

// The blank is tested first, so isVowel never sees the blank sign.
Kind kindOf(QChar letter)
{
    if (letter == kRackBlank)
        return kBlank;
    return isVowel(letter) ? kVowel : kConsonant;
}

using Counts = std::array<int, kKinds>;

Counts countsOf(QStringView letters)
{
    Counts counts{};
    for (const QChar letter : letters)
        ++counts[kindOf(letter)];
    return counts;
}

// A blank counts towards both sums. Under Rule{2, 2}, a rack of 1 vowel, 3 consonants and 1 blank
// gives 2 vowels and 4 consonants, so it keeps the rule.
bool keeps(const Counts& rack, Rule rule)
{
    return rack[kVowel] + rack[kBlank] >= rule.vowels
        && rack[kConsonant] + rack[kBlank] >= rule.consonants;
}

// After step i the running product is the binomial of n - k + i over i, a whole number. For
// binomial(5, 2) it goes 4, then 4 * 5 / 2 = 10.
double binomial(int n, int k)
{
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// How many tiles of each kind the bag gives, with the number of draws that give exactly them.
struct Share
{
    Counts drawn{};
    // The bag's tiles count as distinct by their index, so ways is the number of index sets that
    // give this split.
    double ways = 0;
};

// Tries every split of the wanted tiles into blanks, vowels and consonants that the bag can give,
// and keeps those whose rack keeps the rule. With 3 vowels and 4 consonants in the bag and 2
// wanted, the split of one vowel and one consonant has 3 * 4 = 12 ways.
QList<Share> sharesKeepingRule(QStringView kept, QStringView bag, Rule rule)
{
    const Counts have = countsOf(kept);
    const Counts left = countsOf(bag);
    // With an empty bag, wanted is 0 and the only split draws nothing, so the kept tiles alone
    // decide.
    const int wanted = rackSize(kept, bag) - int(kept.size());
    QList<Share> shares;
    for (int blanks = 0; blanks <= std::min(left[kBlank], wanted); ++blanks) {
        for (int vowels = 0; vowels <= std::min(left[kVowel], wanted - blanks); ++vowels) {
            const int consonants = wanted - blanks - vowels;
            if (consonants > left[kConsonant])
                continue;
            const Counts drawn{vowels, consonants, blanks};
            Counts rack = have;
            for (int kind = 0; kind < kKinds; ++kind)
                rack[kind] += drawn[kind];
            if (keeps(rack, rule))
                shares.append({drawn,
                    binomial(left[kVowel], vowels) * binomial(left[kConsonant], consonants)
                        * binomial(left[kBlank], blanks)});
        }
    }
    return shares;
}

// 0..count-1, each alike.
int pick(Random& random, qsizetype count)
{
    // The clamp keeps the index below count should the product reach it.
    return std::clamp(int(double(count) * random.uniform()), 0, int(count) - 1);
}

} // namespace

Rule ruleFor(int turn)
{
    return turn <= kStrictTurns ? Rule{2, 2} : Rule{1, 1};
}

int rackSize(QStringView kept, QStringView bag)
{
    return int(std::min<qsizetype>(kRackSize, kept.size() + bag.size()));
}

bool keepsRule(QStringView rack, Rule rule)
{
    return keeps(countsOf(rack), rule);
}

bool canDraw(QStringView kept, QStringView bag, Rule rule)
{
    return !sharesKeepingRule(kept, bag, rule).isEmpty();
}

std::optional<QList<int>> draw(QStringView kept, QStringView bag, Rule rule, Random& random)
{
    const QList<Share> shares = sharesKeepingRule(kept, bag, rule);
    if (shares.isEmpty())
        return std::nullopt;
    double total = 0;
    for (const Share& share : shares)
        total += share.ways;
    // A split is chosen with a chance in proportion to its ways, then tiles are picked evenly
    // within each kind, so every index set that keeps the rule is equally likely. The walk stops
    // at the last split, so a remainder left by rounding still lands on one.
    double chosen = total * random.uniform();
    auto share = shares.cbegin();
    while (share + 1 != shares.cend() && chosen >= share->ways) {
        chosen -= share->ways;
        ++share;
    }

    std::array<QList<int>, kKinds> byKind;
    for (qsizetype i = 0; i < bag.size(); ++i)
        byKind[kindOf(bag.at(i))].append(int(i));
    QList<int> drawn;
    for (int kind = 0; kind < kKinds; ++kind) {
        // takeAt removes each chosen index, so no bag tile is drawn twice.
        for (int n = 0; n < share->drawn[kind]; ++n)
            drawn.append(byKind[kind].takeAt(pick(random, byKind[kind].size())));
    }
    // The rack must not tell which tiles were vowels by where they lie.
    for (qsizetype i = drawn.size() - 1; i > 0; --i)
        drawn.swapItemsAt(i, pick(random, i + 1));
    return drawn;
}

} // namespace trainingrack
