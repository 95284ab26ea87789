// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamewriter.h"

#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "platform/sequentialwriter.h"
#include "record/recordfile.h"
#include "scoring/resultline.h"

namespace {

// A line is dropped when it has fewer than this many characters: a 9-character line goes, a
// 10-character line stays.
constexpr int kShortestResultLine = 10;

SequentialWriter gameWriter(Murmex& m)
{
    SequentialWriter file;
    // Board squares, then tiles, then rack slots, each from index 1, so index 0 of a and s is
    // never written.
    for (int i = 1; i <= board::kSquareCount; ++i)
        file.writeText(m.a[i].state);
    for (int i = 1; i <= tiles::kTileCount; ++i)
        file.writeText(m.s[i].state);
    for (const Cell& slot : m.bb)
        file.writeText(slot.state);
    file.writeText(m.punkte.text());

    // The number of placed-tile lines comes before them, so a reader knows how many lines follow.
    file.writeNumber(m.gelegt.count());
    for (const QString& line : m.gelegt.lines())
        file.writeText(line);

    ListBox& results = m.ergebnis_sortiert;
    // Going from the last line to the first keeps the indices of the lines still to check valid
    // when one is removed.
    for (int i = results.count() - 1; i >= 0; --i)
        if (results.line(i).size() < kShortestResultLine)
            results.removeItem(i);
    // The count includes the separators, which are not written: the reader makes them anew.
    file.writeNumber(results.count());
    for (const QString& line : results.lines())
        if (line != resultline::kSeparator)
            file.writeQuoted(line);
    return file;
}

} // namespace

QByteArray gameFile(Murmex& m)
{
    return gameWriter(m).bytes();
}

WriteResult writeGame(Murmex& m, const QString& path)
{
    const WriteResult game = gameWriter(m).saveTo(path);
    // The record is written only after the game file succeeded; a failed game file returns its own
    // result and leaves the record file untouched.
    return game ? recordfile::writeBeside(path, m.record) : game;
}
