#include "windows/mainwindow.h"

#include "model/murmex.h"
#include "tiles/bagcommands.h"
#include "tiles/cellevents.h"
#include "tiles/turncommands.h"
#include "windows/cellwidget.h"

#include <QAction>
#include <QPushButton>

// Passes the mouse on board, rack and bag and the turn commands to the tile handlers; each is
// one action of the player.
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

    const auto onClick = [this](const QString& name, auto handler) {
        // The dialog "Blanko-Ersatz" has a Command1 of its own.
        connect(centralWidget()->findChild<QPushButton*>(name), &QPushButton::clicked, this,
            [this, handler] { act(handler); });
    };
    const auto onMenu = [this](const QString& name, auto handler) {
        connect(findChild<QAction*>(name), &QAction::triggered, this,
            [this, handler] { act(handler); });
    };
    onClick(QStringLiteral("Command1"), [&m] { Command1_Click(m); });
    onMenu(QStringLiteral("mnu_aufräumen"), [&m] { Command1_Click(m); });
    onClick(QStringLiteral("Command3"), [&m] { Command3_Click(m); });
    onMenu(QStringLiteral("mnu_sos"), [&m] { mnu_sos_Click(m); });
    onClick(QStringLiteral("Command5"), [&m] { Command5_Click(m); });
    onClick(QStringLiteral("Command2"), [&m, &platform] { Command2_Click(m, platform); });
    onClick(QStringLiteral("Command9"), [&m, &platform] { Command9_Click(m, platform); });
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
