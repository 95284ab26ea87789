// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgraph.h"

#include "platform/filereplace.h"
#include "platform/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The file: this tag, the record count, the records' checksum, then the records as they lie
// in memory.
constexpr char kTag[8] = {'M', 'X', 'W', 'G', 'R', 'P', 'H', '3'};
constexpr qint64 kHeaderSize = sizeof kTag + 2 * sizeof(std::uint32_t);
// Far more than every German word needs, little enough to read into memory.
constexpr std::uint32_t kMostRecords = 1u << 23;
using Record = WordGraph::Record;

// Each step is a bijection of the sum, so any one changed word changes the result.
std::uint32_t checksumOf(const Record* records, std::uint32_t count)
{
    std::uint32_t sum = 2166136261u;
    for (std::uint32_t i = 0; i < count; ++i)
        for (const std::uint32_t word : {records[i].bits, records[i].children})
            sum = (sum ^ word) * 16777619u;
    return sum;
}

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

// The trie of the sorted keys, built bottom-up so that equal subtrees become one node.
class Builder
{
public:
    explicit Builder(const std::vector<std::string>& keys)
        : m_keys(keys)
    { }

    std::vector<Record> records()
    {
        const std::uint32_t root = build(0, m_keys.size(), 0);
        // Nodes are numbered children first, so laying the child lists out from the highest
        // number down puts every list after each record that leads to it.
        std::vector<std::uint32_t> first(m_nodes.size());
        std::uint32_t next = 1;
        for (std::size_t id = m_nodes.size(); id-- > 0;) {
            first[id] = next;
            next += std::uint32_t(std::popcount(m_nodes[id].bits & WordGraph::kAllLetters));
        }
        std::vector<Record> records(next);
        records[0] = {m_nodes[root].bits, first[root]};
        for (std::size_t id = 0; id < m_nodes.size(); ++id) {
            const int count = std::popcount(m_nodes[id].bits & WordGraph::kAllLetters);
            for (int j = 0; j < count; ++j) {
                const std::uint32_t child = m_childIds[m_nodes[id].firstChild + std::size_t(j)];
                records[first[id] + std::uint32_t(j)] = {m_nodes[child].bits, first[child]};
            }
        }
        return records;
    }

private:
    struct Node
    {
        std::uint32_t bits = 0;
        std::uint32_t firstChild = 0; // in m_childIds
    };

    // The keys in [begin, end) share their first depth labels.
    std::uint32_t build(std::size_t begin, std::size_t end, std::size_t depth)
    {
        std::uint32_t bits = 0;
        if (begin < end && m_keys[begin].size() == depth) {
            bits |= WordGraph::kWordBit;
            ++begin;
        }
        std::vector<std::uint32_t> children;
        while (begin < end) {
            const auto label = static_cast<unsigned char>(m_keys[begin][depth]);
            std::size_t groupEnd = begin + 1;
            while (groupEnd < end && static_cast<unsigned char>(m_keys[groupEnd][depth]) == label)
                ++groupEnd;
            children.push_back(build(begin, groupEnd, depth + 1));
            bits |= 1u << label;
            begin = groupEnd;
        }
        std::string signature(sizeof bits + children.size() * sizeof(std::uint32_t), '\0');
        std::memcpy(signature.data(), &bits, sizeof bits);
        if (!children.empty())
            std::memcpy(signature.data() + sizeof bits, children.data(),
                children.size() * sizeof(std::uint32_t));
        const auto [it, added]
            = m_ids.try_emplace(std::move(signature), std::uint32_t(m_nodes.size()));
        if (added) {
            m_nodes.push_back({bits, std::uint32_t(m_childIds.size())});
            m_childIds.insert(m_childIds.end(), children.begin(), children.end());
        }
        return it->second;
    }

    const std::vector<std::string>& m_keys;
    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_childIds;
    std::unordered_map<std::string, std::uint32_t> m_ids;
};

// follow() trusts every record, so a damaged file must not get that far: no unknown bits, and
// each child list lies inside the file and after the record leading to it, so every step
// stays inside and every walk ends.
bool recordsSound(const Record* records, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t bits = records[i].bits;
        if ((bits & ~(WordGraph::kAllLetters | WordGraph::kWordBit)) != 0)
            return false;
        const auto children = std::uint64_t(std::popcount(bits & WordGraph::kAllLetters));
        if (children > 0 && (records[i].children <= i || records[i].children + children > count))
            return false;
    }
    return true;
}

} // namespace

struct WordGraph::Storage
{
    std::vector<Record> records;
};

WordGraph::WordGraph()
    : WordGraph(fromWords({}))
{ }

WordGraph::WordGraph(std::shared_ptr<const Storage> storage)
    : m_storage(std::move(storage))
{ }

WordGraph::~WordGraph() = default;
WordGraph::WordGraph(const WordGraph&) = default;
WordGraph& WordGraph::operator=(const WordGraph&) = default;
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
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    auto storage = std::make_unique<Storage>();
    storage->records = Builder(keys).records();
    const Record* records = storage->records.data();
    WordGraph graph(std::move(storage));
    graph.m_records = records;
    return graph;
}

std::optional<WordGraph> WordGraph::read(const QString& path)
{
    auto opened
        = openRegularFile(path, kHeaderSize + qint64(kMostRecords) * qint64(sizeof(Record)));
    auto* opening = std::get_if<std::unique_ptr<QFile>>(&opened);
    if (!opening)
        return std::nullopt;
    QFile& file = **opening;
    char header[kHeaderSize];
    std::uint32_t count = 0;
    std::uint32_t checksum = 0;
    if (file.read(header, kHeaderSize) != kHeaderSize
        || std::memcmp(header, kTag, sizeof kTag) != 0)
        return std::nullopt;
    std::memcpy(&count, header + sizeof kTag, sizeof count);
    std::memcpy(&checksum, header + sizeof kTag + sizeof count, sizeof checksum);
    if (count == 0 || count > kMostRecords
        || file.size() != kHeaderSize + qint64(count) * qint64(sizeof(Record)))
        return std::nullopt;
    // Read, not mapped: a file cut short or replaced while the program runs must not take
    // the pages of a running search away.
    auto storage = std::make_unique<Storage>();
    storage->records.resize(count);
    const qint64 bytes = qint64(count) * qint64(sizeof(Record));
    if (file.read(reinterpret_cast<char*>(storage->records.data()), bytes) != bytes
        || checksumOf(storage->records.data(), count) != checksum
        || !recordsSound(storage->records.data(), count))
        return std::nullopt;
    const Record* records = storage->records.data();
    WordGraph graph(std::move(storage));
    graph.m_records = records;
    return graph;
}

bool WordGraph::write(const QString& path) const
{
    const auto count = std::uint32_t(m_storage->records.size());
    const std::uint32_t checksum = checksumOf(m_records, count);
    QByteArray content(kTag, sizeof kTag);
    content.append(reinterpret_cast<const char*>(&count), sizeof count);
    content.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    content.append(
        reinterpret_cast<const char*>(m_records), qsizetype(count) * qsizetype(sizeof(Record)));
    return replaceFile(path, content).ok();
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
