// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/searchboard.h"

#include "model/murmex.h"
#include "model/statestring.h"

namespace search {

Grid readBoard(const Murmex& m)
{
    Grid grid;
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const QString& text = m.a[n].state;
        Square& square = grid[board::rowOf(n) - 1][board::columnOf(n) - 1];
        if (state::holdsTile(text)) {
            // The fields as rechnen reads them; a damaged state string gives 0 like there.
            const QChar letter = state::letter(text);
            square.tile = true;
            square.blank = letter.isLower();
            square.label = letters::label(letter.toUpper());
            square.points = std::uint8_t(state::value(text).toInt());
        } else {
            square.letterFactor = std::uint8_t(state::letterFactor(text));
            square.wordFactor = std::uint8_t(state::wordFactor(text));
        }
    }
    return grid;
}

Grid transposed(const Grid& grid)
{
    Grid result;
    for (int line = 0; line < kSize; ++line)
        for (int place = 0; place < kSize; ++place)
            result[place][line] = grid[line][place];
    return result;
}

Rack readRack(const Murmex& m)
{
    Rack rack;
    for (const Cell& slot : m.bb) {
        if (!state::holdsTile(slot.state))
            continue;
        if (state::isBlank(slot.state)) {
            ++rack.blanks;
            ++rack.size;
            continue;
        }
        const std::uint8_t label = letters::label(state::letter(slot.state));
        if (label == 0)
            continue;
        ++rack.count[label];
        rack.value[label] = std::uint8_t(state::value(slot.state).toInt());
        rack.available |= 1u << label;
        ++rack.size;
    }
    return rack;
}

} // namespace search
