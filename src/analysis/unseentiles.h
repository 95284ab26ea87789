// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <utility>

struct Murmex;

// The tiles not on the board and not on the rack: the bag and the other players' racks, which
// a mirrored game keeps in the bag alike.
struct UnseenTiles
{
    // Each letter with its count in alphabetical order, the blank ("?") last.
    QList<std::pair<QChar, int>> counts;
    int total = 0;
    int vowels = 0;
    int consonants = 0;
    int blanks = 0;
};

UnseenTiles unseenTiles(const Murmex& m);
bool isVowel(QChar letter);

// "Noch im Spiel: 86 Steine, 30 Vokale, 54 Konsonanten, 2 Blankos" and "A 5  B 2  …".
QString unseenSummary(const UnseenTiles& unseen);
QString unseenLetters(const UnseenTiles& unseen);
