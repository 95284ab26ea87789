// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/wordquery.h"
#include "lexicon/wordsearch.h"

#include <QString>

#include <vector>

class Clipboard;
class Lexicon;

// The window "Wortsuche": the letters and the pattern as typed, the words found for them at
// each change, and the line under the list. The widget shows this and passes the player's
// typing and double-clicks in.
class WordSearchForm
{
public:
    // More would only be scrolled past.
    static constexpr int kShownAtMost = 500;

    struct Line
    {
        QString text;
        QString word; // what a double-click copies; empty for a heading
    };

    // Upper case, as the search reads them.
    const QString& letters() const { return m_letters; }
    const QString& pattern() const { return m_pattern; }
    void setLetters(const QString& typed, const Lexicon& lexicon);
    void setPattern(const QString& typed, const Lexicon& lexicon);
    // The player's own words may have changed while the window was away.
    void searchAgain(const Lexicon& lexicon);

    // With tiles, a heading before those that use them all and before the rest.
    std::vector<Line> lines() const;
    QString status() const;
    // A double-click on a line: its word goes to the clipboard.
    void copy(int line, Clipboard& clipboard);

private:
    QString m_letters;
    QString m_pattern;
    WordQueryReading m_reading;
    WordSearchResult m_result;
    bool m_germanWordsMissing = false;
    QString m_copied; // since the last search
};
