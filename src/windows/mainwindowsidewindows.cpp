/*
 * Connects controls found by object name among the main window's children to the dictionary
 * window, the board's hardcopy and the help and info windows. The dictionary button also makes the
 * main window follow that window's word list before its own click handler runs.
 */
#include "windows/mainwindow.h"

#include "windows/hardcopy.h"
#include "windows/hilfewindow.h"
#include "windows/infowindow.h"
#include "windows/sidewindow.h"
#include "windows/woerterbuchwindow.h"

#include <QAction>
#include <QPushButton>

// The dictionary, help and info windows and the hardcopy of the board.
void MainWindow::connectSideWindows()
{
    connect(
        findChild<QPushButton*>(QStringLiteral("Command11")), &QPushButton::clicked, this, [this] {
            // followWordList connects with Qt::UniqueConnection, so pressing again for the same
            // dictionary window adds no second re-render on word-list changes.
            WoerterbuchWindow& window = WoerterbuchWindow::loadedFor(this, m_murmex);
            followWordList(window);
            window.Command11_Click();
        });
    connect(findChild<QPushButton*>(QStringLiteral("Command8")), &QPushButton::clicked, this,
        [this] { Command8_Click(m_platform); });
    connect(findChild<QAction*>(QStringLiteral("mnu_hilfe")), &QAction::triggered, this,
        [this] { bringForward(loadedSideWindow<HilfeWindow>(this, m_printer)); });
    connect(findChild<QAction*>(QStringLiteral("mnu_info")), &QAction::triggered, this,
        [this] { bringForward(loadedSideWindow<InfoWindow>(this)); });
}
