// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QString>
#include <QStringView>

#include <optional>

// A result line: a 4-character score field (right-aligned points and one blank), the word,
// and the names of its first and last square: " 23 HAUS H8 - H11".
namespace resultline {

inline constexpr QStringView kSeparator = u"    ---------------";

// "  7 ", " 23 ", "123 "; a score of 1000 or more makes the field longer.
QString scoreField(const QString& points);
QString compose(const Placement& move);
// The line without its score field: "HAUS H8 - H11".
QString wordAndSquares(const Placement& move);
// The move a line names; nothing for a separator or a line this program would not write.
std::optional<Placement> read(QStringView line);
// The number in the score field of any line, as the sums count it.
int scoreOf(QStringView line);

} // namespace resultline
