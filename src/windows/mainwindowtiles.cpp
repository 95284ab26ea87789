// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mainwindow.h"

#include "tiles/cellevents.h"
#include "windows/cellwidget.h"

// Passes the mouse on board, rack and bag to the tile handlers; each is one action of the
// player.
void MainWindow::connectTiles()
{
    Murmex& m = m_murmex;
    Platform& platform = m_platform;
    for (const CellRef cell : allCells()) {
        cellWidget(cell)->setInteraction(cell,
            {
                .pressed =
                    [this, &m, cell] {
                        // Taking a tile up is the first half of the action its drop ends.
                        m_history.begin(m);
                        const bool drag = cellPressed(m, cell);
                        render();
                        return drag;
                    },
                .clicked =
                    [this, &m, &platform, cell](bool takenUp) {
                        act([this, &m, &platform, cell, takenUp] {
                            cellClicked(m, platform, cell, takenUp);
                            m_typing.clickCell(m, cell);
                        });
                    },
                .doubleClicked
                = [this, &m, cell] { act([&m, cell] { cellDoubleClicked(m, cell); }); },
                .dropped =
                    [this, &m, &platform, cell](CellRef source) {
                        act([&m, &platform, cell, source] {
                            cellDropped(m, platform, cell, source);
                        });
                    },
                .droppedOutside
                = [this, &m, cell] { act([&m, cell] { cellDroppedOutside(m, cell); }); },
                .hovered =
                    [this, &m, cell] {
                        const bool movable = cellHovered(m, cell);
                        render();
                        return movable;
                    },
                .focused = [&m, cell] { cellFocused(m, cell); },
            });
    }
}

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
    return m_bag.at(cell.index);
}
