// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QFont>
#include <QObject>
#include <QSize>

class QWidget;

// The windows are laid out for 100 %. A zoom scales, from the values they were made with,
// what was placed by hand, positions, sizes and margins, and every font that was set; widgets
// placed by a layout follow their fonts. Everything is drawn anew at the new size, so it stays
// sharp.
namespace zoom {

// A size at a step, rounded as the windows' sizes are.
QSize scaledSize(QSize size, qreal factor);

// Scales a window and what was placed in it.
void scaleWindow(QWidget* window, qreal factor);

// Sent to a window once it was scaled, for what it fits to its fonts.
QEvent::Type scaledEvent();

} // namespace zoom

// Keeps every window of the program at one zoom: the application's font, the windows shown
// already, and each window when it is first shown.
class ZoomKeeper : public QObject
{
public:
    explicit ZoomKeeper(QObject* parent);
    // The application's font as it was.
    ~ZoomKeeper() override;
    ZoomKeeper(const ZoomKeeper&) = delete;
    ZoomKeeper& operator=(const ZoomKeeper&) = delete;

    void setFactor(qreal factor);
    qreal factor() const { return m_factor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_applicationFont;
    qreal m_factor = 1.0;
};
