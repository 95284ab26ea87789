// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programlexicon.h"

#include "dictionary/woerterbuch.h"
#include "game/datadirectory.h"
#include "lexicon/graphlocation.h"
#include "lexicon/lexicon.h"

#include <QDir>
#include <QIODevice>

std::unique_ptr<Lexicon> programLexicon(
    const QString& programDirectory, const QString& fallbackLocation, QIODevice& errors)
{
    const QString graphPath = germanGraphPath(programDirectory);
    auto lexicon = std::make_unique<Lexicon>(graphPath);
    // The word graph is checked first: when it cannot be read, the German message goes to errors,
    // nullptr is returned and the own word list is never read.
    if (!lexicon->graphAvailable()) {
        errors.write(QString(u"murmex: Das Lexikon \u201E" + QDir::toNativeSeparators(graphPath)
            + u"\u201C kann nicht gelesen werden.\n")
                         .toUtf8());
        return nullptr;
    }
    // When no data directory is found, wordListPath gives an empty path, so the lexicon gets only
    // what readWordList makes of that path.
    lexicon->setOwnWords(
        readWordList(wordListPath(findDataDirectory(programDirectory, fallbackLocation))));
    return lexicon;
}
