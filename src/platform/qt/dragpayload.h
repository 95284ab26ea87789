// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tiles/cellref.h"

#include <QString>

#include <optional>

class QMimeData;

// A dragged tile carries the cell it comes from, so that a drop never depends on which widget
// the toolkit reports as the source, and a token of this process: a cell named by another
// running copy is no cell here.
namespace dragpayload {

inline const QString kMimeType = QStringLiteral("application/x-murmex-cell");

// The same for the whole life of the process, different in every other.
QString processToken();

QMimeData* encode(CellRef source);
// Nothing for data of another kind or another process, or a cell that does not exist.
std::optional<CellRef> decode(const QMimeData* data);

} // namespace dragpayload
