// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace gcg {

// The short names that turn lines of a GCG file begin with, one per player: the name with
// blanks, colons and unprintable characters as "_", and "_2", "_3" … added where two would be
// alike.
QStringList nicknames(const QStringList& names);

} // namespace gcg
