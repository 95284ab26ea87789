// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file panels, options, a game loaded at start and the end of the program.

#include "game/session.h"
#include "game/shutdown.h"
#include "model/filepanel.h"
#include "windows/filepanelwidget.h"
#include "windows/mainwindow.h"
#include "windows/optionenwindow.h"

#include <QCloseEvent>
#include <QRadioButton>

void MainWindow::buildFilePanels()
{
    for (int k : {kSavePanel, kLoadPanel})
        m_panels[k] = new FilePanelWidget(
            m_murmex, m_platform, k, [this](const auto& action) { act(action); }, m_page);
}

// The option values live in the state; the window is only made when first wanted.
void MainWindow::showOptionen()
{
    if (!m_optionen) {
        m_optionen = new OptionenWindow(m_murmex, m_platform, this);
        // An option takes its effect on the main window at once.
        for (QRadioButton* option : m_optionen->findChildren<QRadioButton*>())
            connect(option, &QRadioButton::clicked, this, [this] { render(); });
    }
    m_optionen->render();
    m_optionen->show();
    m_optionen->raise();
    m_optionen->activateWindow();
}

void MainWindow::loadAtStart(const QString& path)
{
    m_session.loadAtStart(path);
    render();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!Form_Unload(m_murmex, m_platform, m_session.fallbackLocation())) {
        event->ignore();
        render();
        return;
    }
    for (QWidget* child : findChildren<QWidget*>())
        if (child->isWindow())
            child->hide();
    event->accept();
}
