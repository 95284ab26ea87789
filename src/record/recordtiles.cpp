// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordtiles.h"

#include "model/tileset.h"
#include "record/recordboard.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Drawn = std::array<bool, tiles::kTileCount + 1>;

// Returns the lowest-numbered tile that is still in the bag and carries the letter: a capital
// looks for its own letter, and any lower-case letter looks for a blank, whose letter in the set
// is '_'. If no such tile is left, it returns nothing.
std::optional<int> lowestLeft(const Drawn& drawn, QChar letter)
{
    const QChar wanted = letter.isLower() ? QChar(u'_') : letter;
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        if (!drawn[n] && tiles::letterOf(n) == wanted)
            return n;
    }
    return std::nullopt;
}

} // namespace

std::variant<QList<DrawnTile>, TileShortage> drawnTiles(const GameRecord& record)
{
    // Indexed by tile number from 1 to kTileCount, so slot 0 stays unused.
    Drawn drawn{};
    QList<DrawnTile> laid;
    RecordBoard board;
    for (qsizetype i = 0; i < record.entries().size(); ++i) {
        // A copy of the board as it was before this entry, so each square can be compared with
        // what the entry left there.
        const RecordBoard before = board;
        board.play(record.entries().at(i));
        for (int square = 1; square <= board::kSquareCount; ++square) {
            const QChar letter = board.at(square);
            if (letter == before.at(square))
                continue;
            // A tile corrected or taken back goes back into the bag.
            if (!before.at(square).isNull()) {
                // The square held a letter before, so laid holds the tile that was drawn for it.
                const qsizetype old
                    = std::find_if(laid.begin(), laid.end(),
                          [square](const DrawnTile& tile) { return tile.onBoard.square == square; })
                    - laid.begin();
                drawn[laid.at(old).tile] = false;
                laid.removeAt(old);
            }
            if (letter.isNull())
                continue;
            // Tiles are drawn in the order they are laid. For example, the first 'E' takes the
            // lowest E tile and a later 'E' takes the next one.
            const std::optional<int> tile = lowestLeft(drawn, letter);
            // i is the entry's index in the record.
            if (!tile)
                return TileShortage{i, letter};
            drawn[*tile] = true;
            laid.append({*tile, {square, letter}});
        }
    }
    // Tiles appear in the order they were drawn, minus those that went back into the bag.
    return laid;
}
