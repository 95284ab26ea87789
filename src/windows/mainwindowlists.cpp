// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/candidatelist.h"
#include "windows/mainwindow.h"
#include "windows/resultlistwidget.h"

#include <QMenu>

namespace {

// Maps Qt's button to the core's enum; middle, back and every other button become Other.
MouseButton toCore(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

} // namespace

// A press on the result list may open one of its two pop-up menus.
void MainWindow::connectLists()
{
    m_ergebnisSortiert->setPressHandler([this](int row, Qt::MouseButton button, QPoint globalPos) {
        // The core chooses from the row and the button which menu opens, if any; the menu appears
        // at the global position of the press, and None opens nothing.
        switch (ergebnis_sortiert_MouseDown(m_murmex, row, toCore(button))) {
        case ResultListMenu::Word:
            m_popupWord->popup(globalPos);
            break;
        case ResultListMenu::List:
            m_popupList->popup(globalPos);
            break;
        case ResultListMenu::None:
            break;
        }
    });
}
