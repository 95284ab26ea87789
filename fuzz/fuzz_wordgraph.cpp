// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzfile.h"
#include "lexicon/letters.h"
#include "lexicon/wordgraph.h"

#include <QDir>

namespace {

// Three letters deep from the root: every step of a mapped graph stays inside its file.
void walk(const WordGraph& graph, WordGraph::Node node, int depth)
{
    graph.isWord(node);
    if (depth == 3)
        return;
    for (int label = 0; label <= letters::kCount + 1; ++label) {
        WordGraph::Node next = node;
        if (graph.follow(static_cast<unsigned char>(label), next))
            walk(graph, next, depth + 1);
    }
}

} // namespace

// Any graph file is either refused or mapped into a graph that can be walked safely.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString directory = writeInput(QStringLiteral("german.dawg"), data, size);
    const std::optional<WordGraph> graph
        = WordGraph::map(QDir(directory).filePath(QStringLiteral("german.dawg")));
    if (!graph)
        return 0;
    walk(*graph, graph->root(), 0);
    graph->contains(u"ABCDEFGHIJKLMNO");
    graph->contains(u"ÄÖÜ");
    return 0;
}
