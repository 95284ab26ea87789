// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"
#include "lexicon/wordgraph.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The graph is read from a file by name; a file in memory, rewritten for each input, keeps
// the disk's write-back out of every run.
QString writeInput(const std::uint8_t* data, std::size_t size)
{
    static const int descriptor = memfd_create("german.dawg", 0);
    if (descriptor < 0 || ftruncate(descriptor, off_t(size)) != 0
        || pwrite(descriptor, data, size, 0) != ssize_t(size))
        __builtin_trap();
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

// Three letters deep from the root: every step of a graph read stays inside its records.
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

// Any graph file is either refused or read into a graph that can be walked safely.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<WordGraph> graph = WordGraph::read(writeInput(data, size));
    if (!graph)
        return 0;
    walk(*graph, graph->root(), 0);
    graph->contains(u"ABCDEFGHIJKLMNO");
    graph->contains(u"ÄÖÜ");
    return 0;
}
