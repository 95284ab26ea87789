// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/lexicon.h"
#include "lexicon/wordgraph.h"

#include <QTemporaryDir>

// A lexicon whose German words are the given ones, in a graph file that lasts as long as it:
// without a readable graph the program checks no word and suggests no move.
struct GraphLexicon
{
    explicit GraphLexicon(const QStringList& germanWords = {})
        : lexicon(written(directory, germanWords))
    { }

    static QString written(const QTemporaryDir& directory, const QStringList& words)
    {
        const QString path = directory.filePath(QStringLiteral("german.dawg"));
        if (!directory.isValid() || !WordGraph::fromWords(words).write(path))
            qFatal("cannot write a test word graph");
        return path;
    }

    QTemporaryDir directory;
    Lexicon lexicon;
};
