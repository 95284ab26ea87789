// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mainwindow.h"

#include "appearance/colours.h"
#include "dictionary/woerterbuch.h"
#include "lexicon/wordcheck.h"
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "windows/woerterbuchwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

// The word check of the move being laid: the core names the unknown words, shown here.
void MainWindow::followWordList(WoerterbuchWindow& window)
{
    connect(&window, &WoerterbuchWindow::wordListChanged, this, &MainWindow::render,
        Qt::UniqueConnection);
}

// The player's own words: the dictionary's list once its window is loaded (collected words
// count before they are saved), until then its file, which only that window writes.
const Lexicon& MainWindow::lexiconWithOwnWords()
{
    if (m_woerterbuch.loaded && m_woerterbuch.List2.lines() != m_ownWords) {
        m_ownWords = m_woerterbuch.List2.lines();
        m_lexicon.setOwnWords(m_ownWords);
    } else if (!m_woerterbuch.loaded && !m_ownWordsRead) {
        m_ownWords = readWordList(wordListPath(m_murmex.dataDirectory));
        m_lexicon.setOwnWords(m_ownWords);
    }
    m_ownWordsRead = true;
    return m_lexicon;
}

void MainWindow::renderWordCheck()
{
    const Murmex& m = m_murmex;
    // The lexicon is first wanted when a move counts, never at start-up.
    const QStringList unknown
        = m.checkWords && moveCounts(m) ? unknownWords(m, lexiconWithOwnWords()) : QStringList();
    QPalette palette = m_punkte->palette();
    palette.setColor(QPalette::Base,
        unknown.isEmpty() ? QApplication::palette(m_punkte).color(QPalette::Base)
                          : colours::kUnknownWord);
    m_punkte->setPalette(palette);
    m_unknownWords->setText(unknownWordsLine(unknown));
    m_unknownWords->setVisible(m.bagHidden && !unknown.isEmpty());
}
