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

// The word check of the move being laid: the core grades the words, shown here.
namespace {

QColor pointsColour(WordGrade grade, const QWidget* box)
{
    switch (grade) {
    case WordGrade::Compound:
        return colours::kCompoundWord;
    case WordGrade::Unknown:
        return colours::kUnknownWord;
    case WordGrade::Known:
        break;
    }
    return QApplication::palette(box).color(QPalette::Base);
}

} // namespace

void MainWindow::followWordList(WoerterbuchWindow& window)
{
    connect(&window, &WoerterbuchWindow::wordListChanged, this, &MainWindow::render,
        Qt::UniqueConnection);
}

void MainWindow::renderWordCheck()
{
    const Murmex& m = m_murmex;
    // The lexicon is first wanted when a move counts, never at start-up; so is the compound
    // judge, and only for a word the lexicon lacks.
    const MoveScore move = scoreMove(m);
    const MoveWordCheck check = m.checkWords && move.counts()
        ? checkMoveWords(move, m_session.lexicon(), m_session.compoundJudge())
        : MoveWordCheck();
    QPalette palette = m_punkte->palette();
    palette.setColor(QPalette::Base, pointsColour(check.grade(), m_punkte));
    m_punkte->setPalette(palette);
    const QString line = moveCheckLine(m, move, check);
    m_unknownWords->setText(line);
    m_unknownWords->setVisible(m.bagHidden && !line.isEmpty());
}
