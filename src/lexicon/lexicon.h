// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/wordgraph.h"

// The words the program knows: the German word graph, mapped when first needed, and the
// player's own words from the personal word list.
class Lexicon
{
public:
    explicit Lexicon(QString graphPath); // maps nothing yet

    // A position in both graphs at once; a word is known when either knows it.
    struct Node
    {
        WordGraph::Node main = 0;
        WordGraph::Node own = 0;
        bool inMain = true;
        bool inOwn = true;
    };
    Node root() const; // maps the graph on first use
    bool follow(unsigned char label, Node& node) const; // false when neither graph goes on
    bool isWord(const Node& node) const;
    bool contains(QStringView upperCaseWord) const; // a blank's letter checked as upper case

    void setOwnWords(const QStringList& words); // normalised like the graph's words
    bool graphAvailable() const; // false when the file is missing or damaged

private:
    const WordGraph& mainGraph() const;

    QString m_graphPath;
    mutable bool m_mapTried = false;
    mutable bool m_mapped = false;
    mutable WordGraph m_main;
    WordGraph m_own;
};
