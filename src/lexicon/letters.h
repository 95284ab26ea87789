// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

// The graph's labels for the 29 letters of the tile set: 1..26 for A..Z, 27..29 for Ä, Ö, Ü.
namespace letters {
inline constexpr int kCount = 29;
// 0 for anything that is not one of the 29 upper-case letters.
unsigned char label(QChar upperCaseLetter);
QChar letter(unsigned char label); // label 1..29
} // namespace letters
