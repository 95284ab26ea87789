// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/rgb.h"

#include <QColor>

namespace colours {

inline QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

inline const QColor kWindow{0, 75, 53};
inline const QColor kFrame{51, 102, 51};
inline const QColor kLightYellow{255, 255, 192};
// The points box while a word of the move is unknown.
inline const QColor kUnknownWord{255, 205, 205};
// The points box while a word of the move is a compound the lexicon lacks, and none unknown.
inline const QColor kCompoundWord{255, 240, 170};

// The star on the empty centre square.
inline const QColor kCentreStar{120, 20, 40};
// The frame of a tile laid in this turn, not yet fixed.
inline const QColor kLaidTile{200, 30, 30};

} // namespace colours
