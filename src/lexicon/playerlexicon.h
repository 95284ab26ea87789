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

private:
    Lexicon m_lexicon;
    QStringList m_ownWords; // as last given to the lexicon
    bool m_ownWordsRead = false;
};
