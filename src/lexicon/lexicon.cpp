// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"

#include "lexicon/letters.h"
#include "lexicon/wordform.h"

#include <QFileInfo>
#include <QLoggingCategory>

// Which graph file a run reads, for a test of the installed program (off unless enabled, e.g.
// QT_LOGGING_RULES=murmex.lexicon.info=true).
Q_LOGGING_CATEGORY(graphReading, "murmex.lexicon", QtWarningMsg)

Lexicon::Lexicon(QString graphPath)
    : m_graphPath(std::move(graphPath))
{ }

const WordGraph& Lexicon::mainGraph() const
{
    // One attempt per run: a missing file leaves the player's own words as all that is known.
    if (!m_readTried) {
        m_readTried = true;
        if (std::optional<WordGraph> graph = WordGraph::read(m_graphPath)) {
            qCInfo(graphReading, "read %s",
                qUtf8Printable(QFileInfo(m_graphPath).canonicalFilePath()));
            m_main = std::move(*graph);
            m_graphRead = true;
        }
    }
    return m_main;
}

Lexicon::Node Lexicon::root() const
{
    return {mainGraph().root(), m_own.root(), true, true};
}

bool Lexicon::contains(QStringView upperCaseWord) const
{
    Node node = root();
    for (const QChar c : upperCaseWord) {
        if (!follow(letters::label(c), node))
            return false;
    }
    return !upperCaseWord.isEmpty() && isWord(node);
}

void Lexicon::setOwnWords(const QStringList& words)
{
    QStringList forms;
    forms.reserve(words.size());
    for (const QString& word : words) {
        if (std::optional<QString> form = normalisedWordForm(word))
            forms.append(*form);
    }
    m_own = WordGraph::fromWords(forms);
}

const WordGraph* Lexicon::germanWordsAlone() const
{
    const WordGraph& main = mainGraph();
    return m_own.nextLetters(m_own.root()) == 0 ? &main : nullptr;
}

bool Lexicon::graphAvailable() const
{
    mainGraph();
    return m_graphRead;
}
