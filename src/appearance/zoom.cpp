// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/zoom.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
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
constexpr char kSized[] = "zoom_sized";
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

QFont scaledFont(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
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
        widget->setFont(scaledFont(font, factor));
}

void scaleFixedSize(QWidget* widget, qreal factor, Pass pass)
{
    if (!hasFixedSize(widget) && !widget->property(kMadeFixedSize).isValid())
        return;
    const QSize size = made(widget, kMadeFixedSize, widget->minimumSize());
    if (pass == Pass::Scale)
        widget->setFixedSize(scaledSize(size, factor));
}

// The widget a scroll area shows: the area places it, its size is its own.
bool isScrolled(const QWidget* widget)
{
    const QWidget* viewport = widget->parentWidget();
    const auto* area
        = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == widget;
}

// A window whose size a layout gives is made larger once, when it is first scaled; later the
// player's size counts.
void scaleFirstSize(QWidget* window, qreal factor)
{
    if (hasFixedSize(window) || window->property(kSized).toBool())
        return;
    window->setProperty(kSized, true);
    window->resize(
        scaledSize(window->size(), factor).boundedTo(window->screen()->availableGeometry().size()));
}

void scaleWidget(QWidget* widget, qreal factor, Pass pass, bool placedByHand)
{
    scaleFont(widget, factor, pass);
    if (placedByHand) {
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
    } else if (widget->isWindow() || isScrolled(widget)) {
        scaleFixedSize(widget, factor, pass);
    }
    // Windows and plain containers without a layout have their children placed by hand; the
    // children of Qt's own composite widgets are theirs to place, but a font set on one, such
    // as a table's header, is scaled all the same.
    const bool placesChildren = !widget->layout()
        && (widget->isWindow() || isScrolled(widget)
            || widget->metaObject() == &QWidget::staticMetaObject);
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            scaleWidget(child, factor, pass, placesChildren);
}

} // namespace

QSize scaledSize(QSize size, qreal factor)
{
    return {scaled(size.width(), factor), scaled(size.height(), factor)};
}

void scaleWindow(QWidget* window, qreal factor)
{
    scaleWidget(window, factor, Pass::Remember, false);
    scaleWidget(window, factor, Pass::Scale, false);
    scaleFirstSize(window, factor);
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
    // At the start every window is as it was made, and most starts are at 100 %.
    if (factor == m_factor)
        return;
    m_factor = factor;
    // Menus, message boxes and tool tips take it.
    QApplication::setFont(zoom::scaledFont(m_applicationFont, factor));
    for (QWidget* window : QApplication::topLevelWidgets())
        zoom::scaleWindow(window, factor);
}

bool ZoomKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A window is made at 100 %.
        const QVariant scaled = widget->property(zoom::kFactor);
        if (widget->isWindow() && (scaled.isValid() ? scaled.toReal() : 1.0) != m_factor)
            zoom::scaleWindow(widget, m_factor);
    }
    return false;
}
