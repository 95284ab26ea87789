// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/blankoersatz.h"

#include "model/murmex.h"
#include "model/tileset.h"
#include "platform/platform.h"

namespace {

// nr holds the letter followed by its place in the blank alphabet in two digits.
constexpr int kPlaceDigits = 2;

} // namespace

void Blankoersatz_Command1_Click(Murmex& m, const QString& input)
{
    // Text4 takes every answer, even one longer than a character; only a single character can
    // reach nr.
    const QString answer = input.isEmpty() ? QStringLiteral("_") : input.toLower();
    m.Text4.setText(answer);
    if (answer.size() != 1)
        return;
    // k is 0 for a character outside the blank alphabet, which leaves nr unchanged.
    const int k = tiles::blankLetterIndex(answer.front());
    // Two digits padded with zero: k = 5 appends "05".
    if (k > 0)
        m.nr.setText(answer + QStringLiteral("%1").arg(k, kPlaceDigits, 10, QLatin1Char('0')));
}

std::optional<BlankChoice> chosenBlank(const Murmex& m)
{
    const QString& nr = m.nr.text();
    // Only a letter with exactly two digits is a choice; QString::toInt gives 0 when the digits do
    // not parse.
    if (nr.size() != 1 + kPlaceDigits)
        return std::nullopt;
    return BlankChoice{nr.front(), QStringView(nr).sliced(1).toInt()};
}

void showBlankoersatz(Murmex& m, Platform& platform)
{
    // Closing the dialog yields no answer, and Text4 and nr stay as they were.
    if (const std::optional<QString> input = platform.blankDialog.ask())
        Blankoersatz_Command1_Click(m, *input);
}
