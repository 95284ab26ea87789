// SPDX-License-Identifier: GPL-3.0-or-later
// The training under the rack: the clock as a bar, "Auflösen", the score and the last turn
// resolved. The window passes the ticks of its timer in; the core decides when time is up.

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"
#include "game/session.h"
#include "game/trainingcommands.h"
#include "model/murmex.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Often enough for a bar of a few hundred pixels over three minutes.
constexpr int kTickMilliseconds = 200;

} // namespace

void MainWindow::buildTrainingPanel(QWidget* parent)
{
    // In the place of "Noch im Spiel", which a training does not need.
    m_trainingPanel = new QWidget(parent);
    m_trainingPanel->setObjectName(QStringLiteral("Training"));
    // The central widget ends 975 twips below its top: the bar, then three lines.
    m_trainingPanel->setGeometry(twips::rect(105, 9360, 7785, 975));
    palettes::setColours(m_trainingPanel, colours::kWindow);
    m_trainingClock = new QProgressBar(m_trainingPanel);
    m_trainingClock->setObjectName(QStringLiteral("Trainingsuhr"));
    m_trainingClock->setGeometry(twips::rect(0, 30, 5640, 300));
    m_trainingClock->setFont(fonts::general(9));
    m_trainingClock->setAlignment(Qt::AlignCenter);
    m_aufloesen = addButton(m_trainingPanel, "Aufloesen", twips::rect(5775, 0, 2010, 360));
    m_aufloesen->setText(QStringLiteral("Auflösen"));
    m_trainingTurn = new QLabel(m_trainingPanel);
    m_trainingTurn->setObjectName(QStringLiteral("Trainingszug"));
    m_trainingTurn->setGeometry(twips::rect(0, 375, 7785, 600));
    m_trainingTurn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_trainingTurn->setFont(fonts::general(8));
    m_trainingTurn->setTextInteractionFlags(Qt::TextSelectableByMouse);
    palettes::setColours(m_trainingTurn, colours::kWindow);

    m_trainingTimer.setInterval(kTickMilliseconds);
    m_steadyClock.start();
    connect(m_aufloesen, &QPushButton::clicked, this, [this] {
        act([this] {
            resolveTraining(m_murmex, m_platform, m_session.lexicon(), m_steadyClock.elapsed());
        });
    });
    connect(&m_trainingTimer, &QTimer::timeout, this, [this] {
        // A question of another action is open: its action is not over, and the turn is
        // resolved at the first tick after it.
        if (QApplication::activeModalWidget())
            return;
        const qint64 now = m_steadyClock.elapsed();
        // Only the tick at the end is an action of its own, one undo step.
        if (trainingRunning(m_murmex) && trainingTimeLeft(m_murmex, now) == 0)
            act([this, now] { trainingTick(m_murmex, m_platform, m_session.lexicon(), now); });
        else
            renderTraining();
    });
}

void MainWindow::startTrainingNow()
{
    startTraining(m_murmex, m_platform, m_session.lexicon(), m_steadyClock.elapsed());
}

void MainWindow::stopTrainingNow()
{
    stopTraining(m_murmex, m_platform);
}

void MainWindow::renderTraining()
{
    const Murmex& m = m_murmex;
    const bool running = trainingRunning(m);
    m_trainingPanel->setVisible(running);
    if (running != m_trainingTimer.isActive()) {
        if (running)
            m_trainingTimer.start();
        else
            m_trainingTimer.stop();
    }
    // The player lays and keeps moves; the top is laid and fixed by the training alone.
    for (QPushButton* button : {m_command2, m_command3, m_command5, m_command9})
        button->setEnabled(!running);
    if (!running)
        return;
    const qint64 left = trainingTimeLeft(m, m_steadyClock.elapsed());
    m_trainingClock->setRange(0, m.trainingSeconds * 1000);
    m_trainingClock->setValue(int(left));
    m_trainingClock->setFormat(u"Zeit: " + trainingClockText(left));
    // A line too long for the panel is shortened at its end; the tooltip keeps it whole.
    const QString status = trainingStatus(m);
    QStringList lines = status.split(u'\n');
    for (QString& line : lines)
        line = m_trainingTurn->fontMetrics().elidedText(
            line, Qt::ElideRight, m_trainingTurn->contentsRect().width());
    m_trainingTurn->setText(lines.join(u'\n'));
    m_trainingTurn->setToolTip(m_trainingTurn->text() == status ? QString() : status);
}
