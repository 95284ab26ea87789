// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgraph.h"

#include "lexicon/letters.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <dawgdic/dawg-builder.h>
#include <dawgdic/dictionary-builder.h>
#include <dawgdic/dictionary.h>

namespace {

// The file: this tag, the unit count, then dawgdic's units as they lie in memory.
constexpr char kTag[8] = {'M', 'X', 'W', 'G', 'R', 'P', 'H', '1'};
constexpr qint64 kHeaderSize = sizeof kTag + sizeof(dawgdic::BaseType);
constexpr dawgdic::BaseType kBlockSize = 256;
constexpr dawgdic::BaseType kLeafBit = dawgdic::DictionaryUnit::IS_LEAF_BIT;

std::string labelsOf(QStringView word)
{
    std::string labels;
    labels.reserve(word.size());
    for (const QChar c : word) {
        const unsigned char label = letters::label(c);
        if (label == 0)
            return {};
        labels.push_back(static_cast<char>(label));
    }
    return labels;
}

void buildDictionary(std::vector<std::string> keys, dawgdic::Dictionary& dictionary)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    dawgdic::DawgBuilder builder;
    for (const std::string& key : keys)
        builder.Insert(key.data(), key.size(), 0);
    dawgdic::Dawg dawg;
    builder.Finish(&dawg);
    dawgdic::DictionaryBuilder::Build(dawg, &dictionary);
}

// Follow() trusts every offset, so a damaged file must not get that far: each unit's child
// block has to lie inside the array (blocks are whole, so any label stays inside too). A leaf
// holds a value, not an offset; no step leads to one, but a walk starts at the root.
bool unitsSound(const dawgdic::DictionaryUnit* units, dawgdic::BaseType count)
{
    if (count == 0 || count % kBlockSize != 0 || (units[0].label() & kLeafBit) != 0)
        return false;
    for (dawgdic::BaseType i = 0; i < count; ++i) {
        if ((units[i].label() & kLeafBit) == 0 && (i ^ units[i].offset()) >= count)
            return false;
    }
    return true;
}

} // namespace

struct WordGraph::Storage
{
    dawgdic::Dictionary dictionary;
    QFile file; // keeps a mapped graph's memory alive
};

WordGraph::WordGraph()
    : WordGraph(fromWords({}))
{ }

WordGraph::WordGraph(std::unique_ptr<Storage> storage)
    : m_storage(std::move(storage))
{ }

WordGraph::~WordGraph() = default;
WordGraph::WordGraph(WordGraph&&) noexcept = default;
WordGraph& WordGraph::operator=(WordGraph&&) noexcept = default;

WordGraph WordGraph::fromWords(const QStringList& words)
{
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const QString& word : words) {
        std::string labels = labelsOf(word);
        if (!labels.empty())
            keys.push_back(std::move(labels));
    }
    auto storage = std::make_unique<Storage>();
    buildDictionary(std::move(keys), storage->dictionary);
    return WordGraph(std::move(storage));
}

std::optional<WordGraph> WordGraph::map(const QString& path)
{
    auto storage = std::make_unique<Storage>();
    storage->file.setFileName(path);
    if (!storage->file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = storage->file.size();
    if (size < kHeaderSize)
        return std::nullopt;
    const uchar* data = storage->file.map(0, size);
    if (data == nullptr || std::memcmp(data, kTag, sizeof kTag) != 0)
        return std::nullopt;
    dawgdic::BaseType count = 0;
    std::memcpy(&count, data + sizeof kTag, sizeof count);
    if (size != kHeaderSize + qint64(count) * qint64(sizeof(dawgdic::DictionaryUnit)))
        return std::nullopt;
    const auto* units = reinterpret_cast<const dawgdic::DictionaryUnit*>(data + kHeaderSize);
    if (!unitsSound(units, count))
        return std::nullopt;
    storage->dictionary.Map(units, count);
    return WordGraph(std::move(storage));
}

bool WordGraph::write(const QString& path) const
{
    const dawgdic::Dictionary& dictionary = m_storage->dictionary;
    const auto count = static_cast<dawgdic::BaseType>(dictionary.size());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(kTag, sizeof kTag);
    file.write(reinterpret_cast<const char*>(&count), sizeof count);
    file.write(reinterpret_cast<const char*>(dictionary.units()), qint64(dictionary.total_size()));
    return file.commit();
}

WordGraph::Node WordGraph::root() const
{
    return m_storage->dictionary.root();
}

bool WordGraph::follow(unsigned char label, Node& node) const
{
    if (label == 0 || label > letters::kCount)
        return false;
    return m_storage->dictionary.Follow(static_cast<dawgdic::CharType>(label), &node);
}

bool WordGraph::isWord(Node node) const
{
    return m_storage->dictionary.has_value(node);
}

bool WordGraph::contains(QStringView upperCaseWord) const
{
    Node node = root();
    for (const QChar c : upperCaseWord) {
        if (!follow(letters::label(c), node))
            return false;
    }
    return !upperCaseWord.isEmpty() && isWord(node);
}
