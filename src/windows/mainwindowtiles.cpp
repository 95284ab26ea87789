#include "windows/mainwindow.h"

#include "tiles/cellevents.h"
#include "windows/cellwidget.h"

// Passes the mouse on board, rack and bag to the tile handlers; the window renders itself
// after each of them.
void MainWindow::connectTiles()
{
    Murmex& m = m_murmex;
    Platform& platform = m_platform;
    for (const CellRef cell : allCells()) {
        cellWidget(cell)->setInteraction(cell,
            {
                .pressed =
                    [this, &m, cell] {
                        const bool drag = cellPressed(m, cell);
                        render();
                        return drag;
                    },
                .clicked =
                    [this, &m, &platform, cell](bool takenUp) {
                        cellClicked(m, platform, cell, takenUp);
                        render();
                    },
                .doubleClicked =
                    [this, &m, cell] {
                        cellDoubleClicked(m, cell);
                        render();
                    },
                .dropped =
                    [this, &m, &platform, cell](CellRef source) {
                        cellDropped(m, platform, cell, source);
                        render();
                    },
                .droppedOutside =
                    [this, &m, cell] {
                        cellDroppedOutside(m, cell);
                        render();
                    },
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
