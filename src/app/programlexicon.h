// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class Lexicon;
class QIODevice;

// The lexicon the program would use, for the answers without a window: the word graph it
// reads and "Mein Wörterbuch" from the folder "Spiele" it would use, creating nothing. Nothing
// when the word graph cannot be read, which is told in German on errors.
std::unique_ptr<Lexicon> programLexicon(
    const QString& programDirectory, const QString& fallbackLocation, QIODevice& errors);
