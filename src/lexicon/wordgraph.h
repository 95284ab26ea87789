// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/letters.h"

#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>

// A read-only word graph (a minimal DAWG) over the letters' labels. Each node is one record:
// the set of letters that go on from it as bits 1..29, bit 0 when a word ends there, and where
// its children's records begin, one per letter in label order. So the letters a word can go on
// with are one load, and a child is that position plus the letters below its own. Copies share
// the records, which never change, so a copy can be read on another thread.
class WordGraph
{
public:
    using Node = std::uint32_t;
    static constexpr std::uint32_t kWordBit = 1;
    static constexpr std::uint32_t kAllLetters = ((1u << letters::kCount) - 1) << 1;

    struct Record
    {
        std::uint32_t bits = 0; // kWordBit and the letters that go on
        std::uint32_t children = 0; // the first child's record
    };

    WordGraph(); // knows no word
    ~WordGraph();
    WordGraph(const WordGraph&);
    WordGraph& operator=(const WordGraph&);
    WordGraph(WordGraph&&) noexcept;
    WordGraph& operator=(WordGraph&&) noexcept;

    // Words of upper-case A–Z, Ä, Ö, Ü; others are skipped. Order and duplicates do not matter.
    static WordGraph fromWords(const QStringList& words);
    // Reads a graph file written by write(); nullopt when missing or damaged.
    static std::optional<WordGraph> read(const QString& path);
    bool write(const QString& path) const;

    Node root() const { return 0; }
    // The labels a word goes on with after this node, as bits 1..29.
    std::uint32_t nextLetters(Node node) const { return m_records[node].bits & kAllLetters; }
    // Follows one letter; false (node unchanged) when no word continues with it.
    bool follow(unsigned char label, Node& node) const
    {
        if (label == 0 || label > letters::kCount || (nextLetters(node) & (1u << label)) == 0)
            return false;
        node = child(node, label);
        return true;
    }
    // follow() for a label of nextLetters(node), which needs none of its checks.
    Node child(Node node, unsigned char label) const
    {
        const Record& record = m_records[node];
        return record.children + countBits(record.bits & kAllLetters & ((1u << label) - 1));
    }
    // Asks for the children's records ahead of their use: the graph is larger than the caches,
    // and the search otherwise waits for each child's record when it steps there.
    void prefetchChildren(Node node) const
    {
        __builtin_prefetch(&m_records[m_records[node].children]);
    }
    bool isWord(Node node) const { return (m_records[node].bits & kWordBit) != 0; }
    bool contains(QStringView upperCaseWord) const;

    // std::popcount is a library call on the amd64 baseline, which lacks the instruction.
    static constexpr std::uint32_t countBits(std::uint32_t bits)
    {
        bits -= (bits >> 1) & 0x55555555u;
        bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
        return (((bits + (bits >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24;
    }

private:
    struct Storage;
    explicit WordGraph(std::shared_ptr<const Storage> storage);

    std::shared_ptr<const Storage> m_storage;
    const Record* m_records = nullptr; // in m_storage; never empty, the root is the first
};
