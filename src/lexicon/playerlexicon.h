// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/lexicon.h"

#include <QString>
#include <QStringList>

class Woerterbuch;

// The lexicon with the player's own words kept current: the dictionary's list once its window
// is loaded (collected words count before they are saved), until then its file, which only
// that window writes.
class PlayerLexicon
{
public:
    explicit PlayerLexicon(QString graphPath);

    const Lexicon& current(const Woerterbuch& woerterbuch, const QString& dataDirectory);

    // That the German words could not be read and where they were looked for: said from the
    // lexicon's first need on, once per run, until the player dismisses it; empty otherwise.
    QString graphNotice() const;
    void dismissGraphNotice() { m_graphNoticeDismissed = true; }

private:
    Lexicon m_lexicon;
    QStringList m_ownWords; // as last given to the lexicon
    bool m_ownWordsRead = false; // also: the lexicon has been needed
    bool m_graphNoticeDismissed = false;
};
