// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

struct Murmex;

// The letters of tiles as a record writes a rack: capitals, a blank as "?" whatever it stands
// for, in alphabetical order with the blanks last.
QString rackLetters(const Murmex& m);
// The tiles in the bag: what no one has seen yet while the other players' racks are in it.
QString bagLetters(const Murmex& m);
// The tiles laid on the board in this move.
QString laidLetters(const Murmex& m);
// One tile's letter as rackLetters writes it.
QChar rackLetter(QStringView state);
// Letters in the order rackLetters gives them.
QString sortedRack(QString letters);
