// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/playerlexicon.h"

#include "dictionary/woerterbuch.h"
#include "lexicon/graphnotice.h"

#include <utility>

PlayerLexicon::PlayerLexicon(QString graphPath)
    : m_lexicon(std::move(graphPath))
{ }

const Lexicon& PlayerLexicon::current(const Woerterbuch& woerterbuch, const QString& dataDirectory)
{
    // Once the dictionary window is loaded, its list is the source. The lexicon is rebuilt only
    // when those lines differ from the ones last given.
    if (woerterbuch.loaded && woerterbuch.List2.lines() != m_ownWords) {
        m_ownWords = woerterbuch.List2.lines();
        m_lexicon.setOwnWords(m_ownWords);
    } else if (!woerterbuch.loaded && !m_ownWordsRead) {
        m_ownWords = readWordList(wordListPath(dataDirectory));
        m_lexicon.setOwnWords(m_ownWords);
    }
    // Set on every path, so graphNotice() knows the lexicon has been asked for.
    m_ownWordsRead = true;
    return m_lexicon;
}

QString PlayerLexicon::graphNotice() const
{
    // Asked before its first need, the graph stays unread: start-up reads no lexicon.
    if (!m_ownWordsRead || m_graphNoticeDismissed || m_lexicon.graphAvailable())
        return {};
    // Reached only after current() has run and graphAvailable() has tried the one read, so the
    // notice names the path that was tried.
    return unreadableGraphNotice(m_lexicon.graphPath());
}
