// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtsound.h"

#include <QApplication>

void QtSound::beep()
{
    // Plays the desktop's standard alert sound through Qt.
    QApplication::beep();
}
