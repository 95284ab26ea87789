// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamefile.h"
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "support/boardfixture.h"

namespace {

// Counted from the game as loaded, not from the file the checks looked at.
bool everyTileOnceWithItsFace(const Murmex& m)
{
    std::array<int, tiles::kTileCount + 1> places{};
    bool faces = true;
    const auto count = [&](const Cell& cell) {
        if (!state::holdsTile(cell.state))
            return;
        const int tile = state::tileNumber(cell.state);
        if (tile < 1 || tile > tiles::kTileCount) {
            faces = false;
            return;
        }
        ++places[tile];
        const QChar letter = tiles::letterOf(tile);
        faces = faces
            && (letter == u'_' ? state::isBlank(cell.state)
                               : state::letter(cell.state) == letter
                        && state::value(cell.state).toInt() == tiles::valueOf(tile));
    };
    std::for_each(m.a.cbegin() + 1, m.a.cend(), count);
    std::for_each(m.s.cbegin() + 1, m.s.cend(), count);
    std::for_each(m.bb.cbegin(), m.bb.cend(), count);
    return faces && std::all_of(places.cbegin() + 1, places.cend(), [](int n) { return n == 1; });
}

} // namespace

// A file the checks let through gives a game with every tile exactly once and as the tile set
// has it, and that game written out passes the checks again. A refused file says why.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = readGameFile(bytes);
    if (const QString* problem = std::get_if<QString>(&read)) {
        if (problem->isEmpty())
            __builtin_trap();
        return 0;
    }
    // Loading replaces all there is, so one game serves every input.
    static Murmex& m = *[] {
        auto* started = new Murmex;
        fixture::startEmptyGame(*started);
        return started;
    }();
    if (readGameBytes(m, bytes) || !everyTileOnceWithItsFace(m)
        || !std::holds_alternative<GameFile>(readGameFile(gameFile(m))))
        __builtin_trap();
    return 0;
}
