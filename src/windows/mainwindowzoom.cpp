// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/zoom.h"
#include "game/zoomsetting.h"
#include "model/murmex.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <cmath>

void MainWindow::buildZoomMenu(QMenu* ansicht)
{
    m_zoom = new ZoomKeeper(this);
    m_zoomIn = ansicht->addAction(QStringLiteral("&Vergrößern"));
    m_zoomIn->setObjectName(QStringLiteral("mnu_vergroessern"));
    // "+" is a key of its own on a German keyboard and Shift+"=" on others; the keypad's keys
    // count as the others.
    m_zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomIn, &QAction::triggered, this,
        [this] { chooseZoom(zoomedIn(*m_murmex.zoomPercent)); });
    m_zoomOut = ansicht->addAction(QStringLiteral("Ver&kleinern"));
    m_zoomOut->setObjectName(QStringLiteral("mnu_verkleinern"));
    m_zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(m_zoomOut, &QAction::triggered, this,
        [this] { chooseZoom(zoomedOut(*m_murmex.zoomPercent)); });
    QAction* original = ansicht->addAction(QStringLiteral("&Originalgröße"));
    original->setObjectName(QStringLiteral("mnu_originalgroesse"));
    original->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(original, &QAction::triggered, this, [this] { chooseZoom(kZoomSteps.front()); });
    ansicht->addSeparator();
    m_zoomSteps = new QActionGroup(this);
    for (const int percent : kZoomSteps) {
        QAction* step = ansicht->addAction(QStringLiteral("%1 %").arg(percent));
        step->setObjectName(QStringLiteral("mnu_zoom_%1").arg(percent));
        step->setData(percent);
        step->setCheckable(true);
        m_zoomSteps->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { chooseZoom(percent); });
    }
}

void MainWindow::startZoom()
{
    Murmex& m = m_murmex;
    if (!m.zoomPercent)
        m.zoomPercent = largestZoomThatFits(
            screenSpace(), [this](int percent) { return windowSizeAt(percent); });
    applyZoom(true);
}

void MainWindow::chooseZoom(int percent)
{
    m_murmex.zoomPercent = percent;
    // Only a convenience: a folder that cannot take it keeps the step for this run.
    writeZoomSetting(m_murmex);
    applyZoom(true);
}

void MainWindow::applyZoom(bool fitWindow)
{
    const int percent = *m_murmex.zoomPercent;
    m_zoom->setFactor(percent / 100.0);
    for (QAction* step : m_zoomSteps->actions())
        step->setChecked(step->data().toInt() == percent);
    m_zoomIn->setEnabled(percent < kZoomSteps.back());
    m_zoomOut->setEnabled(percent > kZoomSteps.front());
    if (!fitWindow || isMaximized() || isFullScreen())
        return;
    // The menu bar as its font makes it now.
    QSize wanted = m_page->size() + QSize(0, menuBar()->sizeHint().height());
    const QSize space = screenSpace();
    // A page scrolled one way keeps the other whole beside the scroll bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (wanted.height() > space.height())
        wanted.rwidth() += bar;
    if (wanted.width() > space.width())
        wanted.rheight() += bar;
    m_requestedSize = wanted.boundedTo(space);
    resize(m_requestedSize);
}

QSize MainWindow::pageSizeAt(int percent) const
{
    return zoom::scaledSize(kPageSize, percent / 100.0);
}

QSize MainWindow::windowSizeAt(int percent) const
{
    // The menu bar grows with its font, about in proportion.
    const qreal menuBarAtOne = menuBar()->sizeHint().height() / m_zoom->factor();
    return pageSizeAt(percent) + QSize(0, int(std::lround(menuBarAtOne * percent / 100.0)));
}

QSize MainWindow::screenSpace() const
{
    // Before the window is first shown its frame is not known; the window system then makes
    // a window too large for the screen smaller, which counts as a size given by hand.
    return screen()->availableGeometry().size() - (frameGeometry().size() - size());
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The window system's answer to a size asked for, or the layout making room for a larger
    // page, is not the player's.
    if (!event->spontaneous() || event->size() == m_requestedSize)
        return;
    const QSize space = event->size() - QSize(0, menuBar()->height());
    const int fits
        = largestZoomThatFits(space, [this](int percent) { return pageSizeAt(percent); });
    if (fits == m_murmex.zoomPercent)
        return;
    m_murmex.zoomPercent = fits;
    writeZoomSetting(m_murmex);
    applyZoom(false);
}
