// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordreplay.h"

#include "model/tileset.h"

namespace {

// The squares of a placement that were empty before it: the tiles it laid.
QList<int> laidSquares(const Placement& placement, const RecordBoard& before)
{
    QList<int> squares;
    for (int i = 0; i < placement.length(); ++i) {
        if (before.at(placement.squareAt(i)).isNull())
            squares.append(placement.squareAt(i));
    }
    return squares;
}

} // namespace

RecordReplay::RecordReplay(const GameRecord& record)
{
    const QList<Entry>& entries = record.entries();
    const QList<std::optional<int>> owners = record.entryPlayers();
    m_boards.reserve(entries.size());
    m_squares.reserve(entries.size());
    // Per player the tiles of his last turn that a "taken back" can still clear.
    QList<QList<int>> lastLaid(record.players().count());
    RecordBoard board;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        QList<int> squares;
        if (const auto* turn = std::get_if<Turn>(&entry)) {
            if (const auto* placement = std::get_if<Placement>(&turn->move))
                squares = laidSquares(*placement, board);
            if (owners.at(i) && *owners.at(i) < lastLaid.size())
                lastLaid[*owners.at(i)] = squares;
            board.play(entry);
        } else if (const auto* situation = std::get_if<Situation>(&entry)) {
            for (const FixedTile& tile : situation->tiles)
                squares.append(tile.square);
            board.play(entry);
        } else if (const auto* adjustment = std::get_if<Adjustment>(&entry)) {
            // A move taken back leaves the board; its squares are free again.
            if (adjustment->kind == Adjustment::Kind::Withdrawn && adjustment->player >= 0
                && adjustment->player < lastLaid.size()) {
                squares = std::exchange(lastLaid[adjustment->player], {});
                for (const int square : squares)
                    board.clear(square);
            }
        }
        m_boards.push_back(board);
        m_squares.push_back(std::move(squares));
    }
}

namespace recordreplay {

Picture pictureOf(QChar letter)
{
    if (letter.isNull())
        return {};
    if (letter.isLower()) {
        const int index = tiles::blankLetterIndex(letter);
        return index != 0 ? Picture::blankLetter(index) : Picture();
    }
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        if (tiles::letterOf(n) == letter)
            return Picture::tile(n);
    }
    return {};
}

} // namespace recordreplay
