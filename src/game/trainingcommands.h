// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Lexicon;
struct Murmex;
struct Platform;

// "Training" of menu "Spiel", played alone: the program draws each rack, the player lays moves
// and keeps them in the result list, and at "Auflösen" or when the clock runs out the top move
// is laid and fixed, as in duplicate play; the record notes the player's best kept move beside
// it. The times are the window's steady clock in milliseconds.

// A training of the game on the board; a game begun or loaded since has ended it.
bool trainingRunning(const Murmex& m);

// After the save question that "Neues Spiel" asks: a new game of the player "Training", the
// first rack and the clock. Without the German words there is no top, and no training.
void startTraining(Murmex& m, Platform& platform, const Lexicon& lexicon, qint64 now);
// The player ends the training: the summary.
void stopTraining(Murmex& m, Platform& platform);

// "Auflösen": the player's best kept move against the top, the top laid and fixed, and the
// next rack. The training ends when the bag can give no rack that keeps the rule, when the
// rack has no move left, or when the game ends.
void resolveTraining(Murmex& m, Platform& platform, const Lexicon& lexicon, qint64 now);

// What is left of the turn's time, never below 0.
qint64 trainingTimeLeft(const Murmex& m, qint64 now);
// "2:34", a second begun counting whole: 0:00 only when the time is up.
QString trainingClockText(qint64 left);
// A tick of the clock: at 0 the turn is resolved.
void trainingTick(Murmex& m, Platform& platform, const Lexicon& lexicon, qint64 now);

// "412 von 530 Punkten (78 %)": the player's points against the tops'.
QString trainingScore(const Murmex& m);
// "Zug 3 · bisher 24 von 36 Punkten (67 %)", then the last turn resolved.
QString trainingStatus(const Murmex& m);
