// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/colours.h"

#include <QAbstractItemView>
#include <QWidget>

// Light yellow texts on the greens of the game.
namespace palettes {

// Window and WindowText colour the widget's own background and labels; without autoFillBackground
// the Window colour would not be painted behind it.
inline void setColours(QWidget* widget, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, colours::kLightYellow);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A list view draws its rows on Base in Text, so these roles are set instead of Window and
// WindowText.
inline void setListColours(QAbstractItemView* list, const QColor& background)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, colours::kLightYellow);
    list->setPalette(palette);
}

} // namespace palettes
