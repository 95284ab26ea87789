// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/cellwidget.h"

#include "appearance/colours.h"

#include "appearance/tilepainter.h"
#include "appearance/twips.h"
#include "platform/qt/dragpayload.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// A dark arrow with a light edge, readable on every premium colour and over a tile.
void paintArrow(QPainter& p, const QRect& square, bool down)
{
    // save and restore keep the translation, rotation and pen from leaking into the rest of
    // paintEvent, which shares the painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(QRectF(square).center());
    // The polygon is built pointing right. With y growing downward, a rotation of 90 degrees makes
    // it point down.
    if (down)
        p.rotate(90);
    // half is 0.38 of the square, so the arrow spans 76 percent of the square's width around its
    // centre.
    const qreal half = square.width() * 0.38;
    const QPolygonF arrow{{-half, -half * 0.22}, {half * 0.2, -half * 0.22},
        {half * 0.2, -half * 0.6}, {half, 0}, {half * 0.2, half * 0.6}, {half * 0.2, half * 0.22},
        {-half, half * 0.22}};
    // The light edge grows with the cell: 1.5 pixels wide at the designed size and 3 at twice that
    // size.
    p.setPen(QPen(QColor(255, 255, 255), 1.5 * square.width() / twips::toPixels(495)));
    p.setBrush(QColor(0, 0, 128));
    p.drawPolygon(arrow);
    p.restore();
}

void paintStar(QPainter& p, const QRect& square)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(QRectF(square).center());
    const qreal outer = square.width() * 0.36;
    const qreal inner = outer * 0.42;
    QPolygonF star;
    // Ten points alternate between outer tips and inner notches, 36 degrees apart. They start at
    // -90 degrees, so with y downward the first tip points straight up.
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * point);
        star.append({radius * qCos(angle), radius * qSin(angle)});
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colours::kCentreStar);
    p.drawPolygon(star);
    p.restore();
}

} // namespace

CellWidget::CellWidget(QWidget* parent)
    : QWidget(parent)
{
    // This is the designed size. scaled measures every drawn length against the width, so a zoom
    // that resizes the widget resizes all that is drawn in it.
    resize(twips::size(495, 495));
}

void CellWidget::display(Picture picture, const QColor& background)
{
    // Repeated calls with the same picture and background cause no repaint.
    if (picture == m_picture && background == m_background)
        return;
    m_picture = picture;
    m_background = background;
    update();
}

void CellWidget::showMark(Mark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    update();
}

void CellWidget::showArrow(Arrow arrow)
{
    if (arrow == m_arrow)
        return;
    m_arrow = arrow;
    update();
}

void CellWidget::setInteraction(CellRef cell, Handlers handlers)
{
    m_cell = cell;
    m_handlers = std::move(handlers);
    // With click focus, a press gives the cell the focus, which runs the focused handler and lets
    // focusOutEvent cancel a pending press. Mouse tracking delivers moves without a button, which
    // mouseMoveEvent uses to notice a lost release.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
}

int CellWidget::scaled(int designed) const
{
    // Only the width counts, because the cell is square. For example, at twice the designed width
    // scaled(2) is 4. The result never drops below one pixel, so thin borders stay visible at
    // small zooms.
    return std::max(1, qRound(designed * qreal(width()) / twips::toPixels(495)));
}

int CellWidget::pictureSize() const
{
    return scaled(tilepainter::kPictureSize);
}

void CellWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), m_background);
    // Filled rather than drawn as lines, which fall between device pixels at a scale of 2.
    const int edge = scaled(1);
    // Dark top and left edges with light bottom and right edges give the sunken look.
    const QColor dark = m_background.darker(170);
    p.fillRect(0, 0, w, edge, dark);
    p.fillRect(0, 0, edge, h, dark);
    const QColor light = m_background.lighter(140);
    p.fillRect(0, h - edge, w, edge, light);
    p.fillRect(w - edge, 0, edge, h, light);
    // The picture sits two designed pixels inside the border.
    if (!m_picture.isNone())
        p.drawPixmap(scaled(2), scaled(2),
            tilepainter::pixmap(m_picture, pictureSize(), devicePixelRatioF()));
    if (m_mark == Mark::Star)
        paintStar(p, rect());
    if (m_mark == Mark::Laid) {
        // Filled, not drawn as lines, so that it stays sharp at a scale of 2.
        const int frame = scaled(2);
        p.fillRect(0, 0, w, frame, colours::kLaidTile);
        p.fillRect(0, h - frame, w, frame, colours::kLaidTile);
        p.fillRect(0, 0, frame, h, colours::kLaidTile);
        p.fillRect(w - frame, 0, frame, h, colours::kLaidTile);
    }
    // The arrow is drawn last so the typing cursor stays visible over a tile, the star and the
    // laid frame.
    if (m_arrow != Arrow::None)
        paintArrow(p, rect(), m_arrow == Arrow::Down);
}

void CellWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_pressPosition = event->position().toPoint();
    // The pressed handler is asked once for each press. Its answer decides whether a move may
    // start a drag and is also what clicked is told. With no handler set, no drag is allowed.
    m_dragAllowed = m_handlers.pressed && m_handlers.pressed();
    updatePointer();
}

void CellWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking makes this branch reachable. A move without the left button means the release
    // happened elsewhere, so the pending press is cancelled.
    if (!(event->buttons() & Qt::LeftButton)) {
        cancelPress();
        updatePointer();
        return;
    }
    // Movement shorter than the platform's drag distance keeps it a press, so a small jitter still
    // ends as a click.
    if (!m_pressed
        || (event->position().toPoint() - m_pressPosition).manhattanLength()
            < QApplication::startDragDistance())
        return;
    // The flag is cleared before the drag so that the release afterwards is not also taken as a
    // click and cancelPress finds nothing to undo.
    m_pressed = false;
    if (m_dragAllowed)
        startDrag();
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no pending press is passed on rather than taken as a click. That happens
    // after a drag has started, after a double-click and after a cancel.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    if (m_handlers.clicked)
        m_handlers.clicked(m_dragAllowed);
}

// The second press of a double-click acts once and never starts a drag.
void CellWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    // Clearing the press keeps the release that follows the double-click from also counting as a
    // click.
    m_pressed = false;
    if (m_handlers.doubleClicked)
        m_handlers.doubleClicked();
}

void CellWidget::enterEvent(QEnterEvent*)
{
    updatePointer();
}

void CellWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The press brings the focus through ClickFocus, so the owner hears about it here.
    if (m_handlers.focused)
        m_handlers.focused();
}

// A menu or dialog that opens while the button is down takes the focus and the release.
void CellWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    cancelPress();
}

void CellWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Switching to another window while the button is down loses the release as well, so the press
    // is cancelled the same way.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        cancelPress();
}

void CellWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only if this cell has a dropped handler and the mime data decodes to a
    // cell. dragMoveEvent checks again so the pointer gives the same answer all the way across.
    if (m_handlers.dropped && dragpayload::decode(event->mimeData()))
        event->acceptProposedAction();
}

void CellWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_handlers.dropped && dragpayload::decode(event->mimeData()))
        event->acceptProposedAction();
}

void CellWidget::dropEvent(QDropEvent* event)
{
    const std::optional<CellRef> source = dragpayload::decode(event->mimeData());
    if (!m_handlers.dropped || !source)
        return;
    // The drop is accepted before the handler runs, so the source's exec reports a move rather
    // than IgnoreAction.
    event->acceptProposedAction();
    m_handlers.dropped(*source);
}

void CellWidget::startDrag()
{
    auto* drag = new QDrag(this);
    drag->setMimeData(dragpayload::encode(m_cell));
    // The drag image is the cell's own picture at its current size and pixel ratio, held by its
    // middle.
    drag->setPixmap(tilepainter::pixmap(m_picture, pictureSize(), devicePixelRatioF()));
    drag->setHotSpot({pictureSize() / 2, pictureSize() / 2});
    // exec blocks until the drop. IgnoreAction means no widget accepted the tile, and
    // droppedOutside lets the owner put it back.
    if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction && m_handlers.droppedOutside)
        m_handlers.droppedOutside();
}

// A press whose release never arrives counts as a release without movement: a tile taken up
// from the board is laid back and booked again.
void CellWidget::cancelPress()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    // Only a press that allowed a drag is handed to droppedOutside. A press that allowed none just
    // ends.
    if (m_dragAllowed && m_handlers.droppedOutside)
        m_handlers.droppedOutside();
}

void CellWidget::updatePointer()
{
    // The pointer is set on entering, on pressing and on moving without a button. It therefore
    // follows whether the tile under it can move at that moment.
    if (m_handlers.hovered && m_handlers.hovered())
        setCursor(tilepainter::pointerCursor());
    else
        unsetCursor();
}
