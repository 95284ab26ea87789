// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/picture.h"

#include <QCursor>
#include <QPixmap>

// The tile artwork, drawn rather than loaded so that it stays crisp at any scale.
namespace tilepainter {

// The size the pictures were designed at; a zoom draws them larger.
inline constexpr int kPictureSize = 29;

// A square picture of the given size at the given device pixel ratio; cached.
QPixmap pixmap(Picture picture, int size, qreal devicePixelRatio);
// The pointer shown over movable tiles.
QCursor pointerCursor();

} // namespace tilepainter
