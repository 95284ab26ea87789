// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/zoom.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace zoom {

namespace {

// What a widget was made with, kept on the widget the first time it is scaled.
constexpr char kMadeGeometry[] = "zoom_madeGeometry";
constexpr char kMadeFixedSize[] = "zoom_madeFixedSize";
constexpr char kMadeFont[] = "zoom_madeFont";
constexpr char kMadeMargins[] = "zoom_madeMargins";
constexpr char kFactor[] = "zoom_factor";

template <typename T> T made(QWidget* widget, const char* name, const T& now)
{
    const QVariant kept = widget->property(name);
    if (kept.isValid())
        return kept.value<T>();
    widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

int scaled(int length, qreal factor)
{
    return int(std::lround(length * factor));
}

// Edges rather than sizes are scaled, so that neighbours that touched still touch.
QRect scaled(const QRect& rect, qreal factor)
{
    const int left = scaled(rect.left(), factor);
    const int top = scaled(rect.top(), factor);
    return {left, top, scaled(rect.left() + rect.width(), factor) - left,
        scaled(rect.top() + rect.height(), factor) - top};
}

QSize scaled(QSize size, qreal factor)
{
    return {scaled(size.width(), factor), scaled(size.height(), factor)};
}

QFont scaled(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    return font;
}

bool hasFixedSize(const QWidget* widget)
{
    return widget->minimumSize() == widget->maximumSize();
}

// A first pass only remembers what the widgets were made with: a font set on a child may
// have been resolved against its parent's, which the second pass changes first.
enum class Pass { Remember, Scale };

void scaleFont(QWidget* widget, qreal factor, Pass pass)
{
    // A font the widget only inherits follows its parent's.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    const QFont font = made(widget, kMadeFont, widget->font());
    if (pass == Pass::Scale)
        widget->setFont(scaled(font, factor));
}

void scaleFixedSize(QWidget* widget, qreal factor, Pass pass)
{
    if (!hasFixedSize(widget) && !widget->property(kMadeFixedSize).isValid())
        return;
    const QSize size = made(widget, kMadeFixedSize, widget->minimumSize());
    if (pass == Pass::Scale)
        widget->setFixedSize(scaled(size, factor));
}

void scaleChildren(QWidget* container, qreal factor, Pass pass);

// A window, or the widget a scroll area shows, which has the area place it.
void scaleContainer(QWidget* container, qreal factor, Pass pass)
{
    scaleFont(container, factor, pass);
    scaleFixedSize(container, factor, pass);
    scaleChildren(container, factor, pass);
}

void scalePlaced(QWidget* widget, qreal factor, Pass pass)
{
    scaleFont(widget, factor, pass);
    if (!widget->parentWidget()->layout()) {
        scaleFixedSize(widget, factor, pass);
        const QRect geometry = made(widget, kMadeGeometry, widget->geometry());
        const QMargins margins = made(widget, kMadeMargins, widget->contentsMargins());
        if (pass == Pass::Scale) {
            widget->setGeometry(scaled(geometry, factor));
            if (!margins.isNull())
                widget->setContentsMargins(scaled(margins.left(), factor),
                    scaled(margins.top(), factor), scaled(margins.right(), factor),
                    scaled(margins.bottom(), factor));
        }
    }
    // Only plain containers are entered: the children of Qt's own composite widgets are
    // theirs to place.
    if (widget->metaObject() == &QWidget::staticMetaObject)
        scaleChildren(widget, factor, pass);
    else if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget())
        scaleContainer(area->widget(), factor, pass);
}

void scaleChildren(QWidget* container, qreal factor, Pass pass)
{
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            scalePlaced(child, factor, pass);
}

} // namespace

void scaleWindow(QWidget* window, qreal factor)
{
    scaleContainer(window, factor, Pass::Remember);
    scaleContainer(window, factor, Pass::Scale);
    window->setProperty(kFactor, factor);
    QEvent scaled(scaledEvent());
    QCoreApplication::sendEvent(window, &scaled);
}

QEvent::Type scaledEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace zoom

ZoomKeeper::ZoomKeeper(QObject* parent)
    : QObject(parent)
    , m_applicationFont(QApplication::font())
{
    qApp->installEventFilter(this);
}

ZoomKeeper::~ZoomKeeper()
{
    QApplication::setFont(m_applicationFont);
}

void ZoomKeeper::setFactor(qreal factor)
{
    m_factor = factor;
    // Menus, message boxes and tool tips take it.
    QApplication::setFont(zoom::scaled(m_applicationFont, factor));
    for (QWidget* window : QApplication::topLevelWidgets())
        zoom::scaleWindow(window, factor);
}

bool ZoomKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->property(zoom::kFactor).toReal() != m_factor)
            zoom::scaleWindow(widget, m_factor);
    }
    return false;
}
