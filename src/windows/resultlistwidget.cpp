// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/resultlistwidget.h"

#include <QMouseEvent>

ResultListWidget::ResultListWidget(QWidget* parent)
    : QListWidget(parent)
{ }

void ResultListWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so currentRow() already names the line under the mouse when the
    // handler gets the press.
    QListWidget::mousePressEvent(event);
    if (m_pressed)
        m_pressed(currentRow(), event->button(), event->globalPosition().toPoint());
}
