// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

// Delivers a whole drag to a cell as the toolkit would, entering, moving and dropping at its
// centre; true when the cell took the drop. QDrag::exec cannot be driven offscreen.
inline bool deliverDrop(QWidget* cell, const QMimeData* data)
{
    const QPoint centre = cell->rect().center();
    QDragEnterEvent enter(centre, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(centre, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &move);
    QDropEvent drop(centre, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &drop);
    return drop.isAccepted();
}
