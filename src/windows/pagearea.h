// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QScrollArea>

// The area that centres the main window's page or scrolls it. It scrolls by its bars and the
// wheel only: the keys are the window's, whose arrows move the typing cursor.
class PageArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};
