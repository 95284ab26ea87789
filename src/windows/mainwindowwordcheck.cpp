// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mainwindow.h"

#include "appearance/colours.h"
#include "game/session.h"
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

void MainWindow::renderWordCheck()
{
    const Murmex& m = m_murmex;
    // The lexicon is first wanted when a move counts, never at start-up.
    const MoveScore move = scoreMove(m);
    const QStringList unknown
        = m.checkWords && move.counts() ? unknownWords(move, m_session.lexicon()) : QStringList();
    QPalette palette = m_punkte->palette();
    palette.setColor(QPalette::Base,
        unknown.isEmpty() ? QApplication::palette(m_punkte).color(QPalette::Base)
                          : colours::kUnknownWord);
    m_punkte->setPalette(palette);
    const QString line = moveCheckLine(m, move, unknown);
    m_unknownWords->setText(line);
    m_unknownWords->setVisible(m.bagHidden && !line.isEmpty());
}
