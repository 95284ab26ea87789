// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"
#include "record/recordboard.h"

#include <QRandomGenerator>

// Records of any kind of entry, drawn from a seed, for the property tests and the benchmark.
namespace fixture {

// Each letter is drawn on its own and uniformly from the alphabet, so letters may repeat, and a
// count of zero or less gives an empty string.
inline QString randomLetters(QRandomGenerator& random, int count, const QString& alphabet)
{
    QString letters;
    for (int i = 0; i < count; ++i)
        letters += alphabet.at(random.bounded(int(alphabet.size())));
    return letters;
}

inline const QString kCapitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
// The rack alphabet is the capitals plus '?'; exchanges turn each '?' into '_' before they are
// recorded.
inline const QString kRackAlphabet = kCapitals + u'?';

// A placement of two to seven letters that keeps the letters it crosses; nothing when its
// squares are all taken.
inline std::optional<Placement> randomPlacement(QRandomGenerator& random, const RecordBoard& board)
{
    // The length is 2 to 7 because bounded(6) gives 0 to 5. The start runs along from 1 to
    // kRowLength - length + 1, so the last square, along + length - 1, never passes the row's end;
    // a seven-letter word starts at kRowLength - 6 at most.
    const bool down = random.bounded(2) == 1;
    const int length = 2 + random.bounded(6);
    const int along = 1 + random.bounded(board::kRowLength - length + 1);
    const int across = 1 + random.bounded(board::kRowLength);
    // squareAt takes the row first, so a word going down runs along the rows of one column, and a
    // word across runs along the columns of one row.
    Placement placement{down ? board::squareAt(along, across) : board::squareAt(across, along),
        down, QString(), random.bounded(121)};
    // lays turns true on the first free square. A placement whose squares are all taken lays
    // nothing and is dropped.
    bool lays = false;
    for (int i = 0; i < length; ++i) {
        const QChar there = board.at(placement.squareAt(i));
        lays = lays || there.isNull();
        // A letter is drawn even for a taken square, whose board letter is kept so the word agrees
        // with the board. About one free square in eight gets its letter in lower case.
        const QString letter = randomLetters(random, 1, kCapitals);
        placement.word += !there.isNull() ? QString(there)
            : random.bounded(8) == 0      ? letter.toLower()
                                          : letter;
    }
    return lays ? std::optional(placement) : std::nullopt;
}

inline GameRecord randomRecord(quint32 seed, int entries)
{
    QRandomGenerator random(seed);
    // The start is 0 or 1 and the count 1 to 4, so mid never passes the five names. For example,
    // start 0 and count 4 gives Anna, Jörg Müller, B:B and Anna, which holds one name twice.
    const QStringList names{QStringLiteral("Anna"), QStringLiteral("Jörg Müller"),
        QStringLiteral("B:B"), QStringLiteral("Anna"), QStringLiteral("Eva")};
    const int count = 1 + random.bounded(4);
    GameRecord record(Players::named(names.mid(random.bounded(2), count), random.bounded(count)));
    RecordBoard board;
    // One call in three gives no rack; the others give 1 to 8 letters from the rack alphabet.
    const auto rack = [&random]() -> std::optional<QString> {
        if (random.bounded(3) == 0)
            return std::nullopt;
        return randomLetters(random, 1 + random.bounded(8), kRackAlphabet);
    };
    for (int i = 0; i < entries; ++i) {
        // Of the 20 kinds, 0 is a situation, 1 an adjustment, 2 rack points, 3 a pass and 4 an
        // exchange; the other fifteen try a placement and fall back to a pass.
        const int kind = random.bounded(20);
        Entry entry;
        if (kind == 0) {
            Situation situation;
            // At most four fixed tiles. A square taken on the board or already chosen in this
            // situation is skipped, so fewer may come out.
            for (int n = random.bounded(5); n > 0; --n) {
                const int square = 1 + random.bounded(board::kSquareCount);
                const bool taken = board.at(square) != QChar()
                    || std::any_of(situation.tiles.begin(), situation.tiles.end(),
                        [square](const FixedTile& tile) { return tile.square == square; });
                if (!taken)
                    situation.tiles.append({square, randomLetters(random, 1, kCapitals).at(0)});
            }
            entry = situation;
        } else if (kind == 1) {
            // bounded(-60, 60) excludes its upper end, so the points run from -60 to 59.
            entry = Adjustment{random.bounded(count), Adjustment::Kind(random.bounded(3)), rack(),
                random.bounded(-60, 60)};
        } else if (kind == 2) {
            entry = RackPoints{random.bounded(count),
                randomLetters(random, random.bounded(8), kRackAlphabet), random.bounded(-40, 40)};
        } else if (kind == 3) {
            entry = Turn{Pass{}, rack()};
        } else if (kind == 4) {
            QString letters = randomLetters(random, 1 + random.bounded(7), kRackAlphabet);
            entry = Turn{Exchange{letters.replace(u'?', u'_')}, rack()};
        } else if (const std::optional<Placement> placement = randomPlacement(random, board)) {
            // Now and then a note, as a training keeps the player's own move beside the top.
            const QString note = random.bounded(4) == 0
                ? u"Dein Zug: " + randomLetters(random, 1 + random.bounded(8), kCapitals)
                : QString();
            entry = Turn{*placement, rack(), note};
        } else {
            entry = Turn{Pass{}, rack()};
        }
        record.add(entry);
        // Playing each entry onto the record board lets later placements keep the letters laid or
        // fixed before.
        board.play(entry);
    }
    return record;
}

} // namespace fixture
