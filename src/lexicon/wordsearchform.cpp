// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordsearchform.h"

#include "lexicon/lexicon.h"
#include "lexicon/wordform.h"
#include "platform/clipboard.h"

#include <QLocale>

namespace {

// German grouping applies above a thousand: 12345 becomes "12.345 Wörter".
QString wordCount(qsizetype count)
{
    if (count == 0)
        return QStringLiteral("kein Wort");
    if (count == 1)
        return QStringLiteral("1 Wort");
    return QLocale(QLocale::German).toString(count) + u" Wörter";
}

} // namespace

void WordSearchForm::setLetters(const QString& typed, const Lexicon& lexicon)
{
    // Each setter runs the whole search again at once, so the list always follows the latest
    // typing of either field.
    m_letters = tileSpelling(typed);
    searchAgain(lexicon);
}

void WordSearchForm::setPattern(const QString& typed, const Lexicon& lexicon)
{
    m_pattern = tileSpelling(typed);
    searchAgain(lexicon);
}

void WordSearchForm::searchAgain(const Lexicon& lexicon)
{
    // Both fields are read together each time, so a problem in either one leaves no query and an
    // empty result.
    m_reading = readWordQuery(m_letters, m_pattern);
    m_result = m_reading.query ? searchWords(lexicon, *m_reading.query, kShownAtMost)
                               : WordSearchResult{};
    // Read at each search, since the lexicon passed in may have changed since the last one.
    m_germanWordsMissing = !lexicon.graphAvailable();
    // The clipboard message would otherwise hide the new search's status line.
    m_copied.clear();
}

std::vector<WordSearchForm::Line> WordSearchForm::lines() const
{
    std::vector<Line> lines;
    const bool withTiles = m_reading.query && m_reading.query->tiles;
    if (withTiles)
        lines.push_back({u"Alle Buchstaben: " + wordCount(m_result.allTilesMatches), {}});
    bool restHeaded = false;
    for (const FoundWord& found : m_result.shown) {
        // The shown words come with those using every tile first, so the first one without
        // allTiles starts the rest; its heading counts all matches, not only shown ones: 800 found
        // with 120 using every tile gives "680 Wörter" even when only 500 are shown. When no shown
        // word lacks allTiles, this heading never appears.
        if (withTiles && !found.allTiles && !restHeaded) {
            lines.push_back(
                {u"Weniger Buchstaben: " + wordCount(m_result.matches - m_result.allTilesMatches),
                    {}});
            restHeaded = true;
        }
        // Points are right-aligned in three places; the copied word is all upper case, dropping
        // the lower case that marks a blank.
        lines.push_back(
            {QStringLiteral("%1  %2").arg(found.points, 3).arg(found.word), found.word.toUpper()});
    }
    return lines;
}

QString WordSearchForm::status() const
{
    // A copy outranks a problem, which outranks the prompt, which outranks the search's own
    // summary.
    if (!m_copied.isEmpty())
        return QStringLiteral("„%1“ ist in der Zwischenablage.").arg(m_copied);
    if (!m_reading.problem.isEmpty())
        return m_reading.problem;
    if (!m_reading.query)
        return QStringLiteral("Buchstaben oder ein Muster eingeben.");
    QString status;
    if (m_result.matches == 0) {
        status = QStringLiteral("Kein bekanntes Wort passt.");
    } else {
        status = wordCount(m_result.matches) + u" gefunden";
        // For example, 800 found and 500 shown gives "800 Wörter gefunden, die besten 500
        // gezeigt."
        if (m_result.matches > qsizetype(m_result.shown.size()))
            status += QStringLiteral(", die besten %1 gezeigt").arg(m_result.shown.size());
        status += QStringLiteral(". Doppelklick: Wort in die Zwischenablage.");
    }
    // Added after every summary, even "Kein bekanntes Wort passt.", since results then come from
    // the player's own words only.
    if (m_germanWordsMissing)
        status += QStringLiteral(" Die deutsche Wortliste fehlt: nur eigene Wörter.");
    return status;
}

void WordSearchForm::copy(int line, Clipboard& clipboard)
{
    // The lines are built again, so the index means the same line as in lines(); headings (empty
    // word) and indexes outside the list do nothing.
    const std::vector<Line> shown = lines();
    if (line < 0 || line >= int(shown.size()) || shown[line].word.isEmpty())
        return;
    clipboard.setText(shown[line].word);
    m_copied = shown[line].word;
}
