// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/wordgraph.h"

// The words the program knows: the German word graph, read when first needed, and the
// player's own words from the personal word list. A copy shares the graphs and keeps the
// player's words as they were, so a worker thread can search while the player adds words.
class Lexicon
{
public:
    explicit Lexicon(QString graphPath); // reads nothing yet

    // A position in both graphs at once; a word is known when either knows it.
    struct Node
    {
        WordGraph::Node main = 0;
        WordGraph::Node own = 0;
        bool inMain = true;
        bool inOwn = true;
    };
    Node root() const; // reads the graph on first use
    // The labels a word of either graph goes on with, as bits 1..29.
    std::uint32_t nextLetters(const Node& node) const
    {
        return (node.inMain ? m_main.nextLetters(node.main) : 0)
            | (node.inOwn ? m_own.nextLetters(node.own) : 0);
    }
    // False (node unchanged) when neither graph goes on.
    [[gnu::always_inline]] bool follow(unsigned char label, Node& node) const
    {
        const Node next = child(node, label);
        if (!next.inMain && !next.inOwn)
            return false;
        node = next;
        return true;
    }
    // follow() for a label of nextLetters(node). Field by field: a node copied whole right
    // after its flags were written byte by byte waits for the stores, at every step.
    [[gnu::always_inline]] Node child(const Node& node, unsigned char label) const
    {
        WordGraph::Node main = node.main;
        WordGraph::Node own = node.own;
        const bool inMain = node.inMain && m_main.follow(label, main);
        const bool inOwn = node.inOwn && m_own.follow(label, own);
        return {main, own, inMain, inOwn};
    }
    // The player's own words are few and stay in the cache.
    void prefetchChildren(const Node& node) const
    {
        if (node.inMain)
            m_main.prefetchChildren(node.main);
    }
    bool isWord(const Node& node) const
    {
        return (node.inMain && m_main.isWord(node.main)) || (node.inOwn && m_own.isWord(node.own));
    }
    bool contains(QStringView upperCaseWord) const; // a blank's letter checked as upper case
    // The German word graph, read, while the player's own words are none; else nullptr.
    const WordGraph* germanWordsAlone() const;

    void setOwnWords(const QStringList& words); // normalised like the graph's words
    bool graphAvailable() const; // false when the file is missing or damaged
    const QString& graphPath() const { return m_graphPath; }

private:
    const WordGraph& mainGraph() const;

    QString m_graphPath;
    mutable bool m_readTried = false;
    mutable bool m_graphRead = false;
    mutable WordGraph m_main;
    WordGraph m_own;
};
