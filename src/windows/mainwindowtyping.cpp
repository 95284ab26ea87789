// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part of typing words onto the board and of undo and redo.

#include "game/session.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "windows/cellwidget.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

std::optional<Typing::Arrow> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Typing::Arrow::Left;
    case Qt::Key_Right:
        return Typing::Arrow::Right;
    case Qt::Key_Up:
        return Typing::Arrow::Up;
    case Qt::Key_Down:
        return Typing::Arrow::Down;
    default:
        return std::nullopt;
    }
}

// The text of a letter key; composed input arrives here as the letter it made.
std::optional<QChar> letterOf(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() != 1 || !tiles::isTileLetter(text.front()))
        return std::nullopt;
    return text.front();
}

bool withCommandModifier(const QKeyEvent* event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

void MainWindow::act(const std::function<void()>& action)
{
    m_session.act(action);
    render();
}

bool MainWindow::event(QEvent* event)
{
    // While the cursor is shown a letter is for the board, whatever shortcut it might make.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_session.typing().square() != 0 && !withCommandModifier(key) && letterOf(key)) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!typeKey(event))
        QMainWindow::keyPressEvent(event);
}

bool MainWindow::typeKey(const QKeyEvent* event)
{
    // Keys typed into a name field of the panels are that field's.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && !dynamic_cast<CellWidget*>(focus))
        return false;
    if (withCommandModifier(event))
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_session.enter();
    } else if (m_session.typing().square() == 0) {
        return false;
    } else if (event->key() == Qt::Key_Backspace) {
        m_session.backspace();
    } else if (const std::optional<QChar> letter = letterOf(event)) {
        m_session.typeLetter(*letter, event->modifiers() & Qt::ShiftModifier);
    } else if (event->key() == Qt::Key_Escape) {
        m_session.removeCursor();
    } else if (const std::optional<Typing::Arrow> arrow = arrowOf(event->key())) {
        m_session.moveCursor(*arrow);
    } else {
        return false;
    }
    render();
    return true;
}
