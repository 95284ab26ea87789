// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void QtClipboard::setText(const QString& text)
{
    // Forwards to the clipboard of the running Qt application.
    QGuiApplication::clipboard()->setText(text);
}
