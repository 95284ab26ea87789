// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mainwindow.h"

#include "game/session.h"
#include "tiles/cellevents.h"
#include "windows/cellwidget.h"

// Passes the mouse on board, rack and bag to the session; each is one action of the player.
void MainWindow::connectTiles()
{
    Murmex& m = m_murmex;
    Session& session = m_session;
    // Every board square, rack slot and bag cell gets the same set of handlers, each bound to its
    // own cell.
    for (const CellRef cell : allCells()) {
        cellWidget(cell)->setInteraction(cell,
            {
                .pressed =
                    [this, &session, cell] {
                        // The session's answer, whether a drag may start, goes back to the widget;
                        // render runs first, so the view already shows the press.
                        const bool drag = session.press(cell);
                        render();
                        return drag;
                    },
                .clicked =
                    [this, &session, cell](bool takenUp) {
                        session.click(cell, takenUp);
                        render();
                    },
                .doubleClicked =
                    [this, &session, cell] {
                        session.doubleClick(cell);
                        render();
                    },
                .dropped =
                    [this, &session, cell](CellRef source) {
                        session.drop(cell, source);
                        render();
                    },
                .droppedOutside =
                    [this, &session, cell] {
                        session.dropOutside(cell);
                        render();
                    },
                .hovered =
                    [this, &m, cell] {
                        // Hover goes to the core, not the session; its answer, whether the cell is
                        // movable, is returned to the widget after the render.
                        const bool movable = cellHovered(m, cell);
                        render();
                        return movable;
                    },
                .focused = [&m, cell] { cellFocused(m, cell); },
            });
    }
}

// Picks the widget list by the cell's area and indexes it with the cell's index.
CellWidget* MainWindow::cellWidget(CellRef cell) const
{
    switch (cell.area) {
    case CellRef::Area::Board:
        return m_squares.at(cell.index);
    case CellRef::Area::Rack:
        return m_rack.at(cell.index);
    case CellRef::Area::Bag:
        break;
    }
    // The Bag case breaks out to this lookup, which also serves any area value the switch does not
    // name.
    return m_bag.at(cell.index);
}
