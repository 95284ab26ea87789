// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

// A read-only word graph (dawgdic double array) over the letters' labels.
class WordGraph
{
public:
    using Node = std::uint32_t;
    WordGraph(); // knows no word
    ~WordGraph();
    WordGraph(WordGraph&&) noexcept;
    WordGraph& operator=(WordGraph&&) noexcept;

    // Words of upper-case A–Z, Ä, Ö, Ü; others are skipped. Order and duplicates do not matter.
    static WordGraph fromWords(const QStringList& words);
    // Maps a graph file written by write() read-only; nullopt when missing or damaged.
    static std::optional<WordGraph> map(const QString& path);
    bool write(const QString& path) const;

    Node root() const;
    // Follows one letter; false (node unchanged) when no word continues with it.
    bool follow(unsigned char label, Node& node) const;
    bool isWord(Node node) const;
    bool contains(QStringView upperCaseWord) const;

private:
    struct Storage;
    explicit WordGraph(std::unique_ptr<Storage> storage);

    std::unique_ptr<Storage> m_storage;
};
