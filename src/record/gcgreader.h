// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gamerecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <variant>

// Reads a GCG file back into a record: what gcg::write writes, byte for byte, and the files of
// other programs of the game. A "#note" after a turn's line is that turn's note; other pragma
// lines it does not know ("#title", "#rack1" …) and blank lines are skipped, CRLF line ends
// and turn lines without a rack accepted. A move taken back ("--"), a challenge bonus and a
// time penalty become adjustments. Every total is checked against the entries. A line that
// cannot be read refuses the whole file with a German reason naming it, such as "Zeile 7:
// unbekannter Spieler „BOB“."; the exchange of a number of unnamed tiles ("-7") is refused,
// having no value of its own.
namespace gcg {

// A game of a few hundred lines is a few kilobytes.
inline constexpr qsizetype kLargestFile = 1024 * 1024;

// A record with the line of the file each of its entries was read from, to name the line of
// an entry that cannot be laid.
struct NumberedRecord
{
    GameRecord record;
    QList<int> entryLines;
};

std::variant<GameRecord, QString> read(QByteArrayView bytes);
std::variant<GameRecord, QString> readFile(const QString& path);
std::variant<NumberedRecord, QString> readNumbered(QByteArrayView bytes);
std::variant<NumberedRecord, QString> readFileNumbered(const QString& path);

} // namespace gcg
