// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/boardgeometry.h"

namespace board {

QChar rowLetter(int row)
{
    // Row 1 gives 'A' and row 15 'O'; the row is not range-checked.
    return QChar(u'A' + (row - 1));
}

QString squareName(int square)
{
    // Square 16 is row 2, column 1, so its name is "B1".
    return rowLetter(rowOf(square)) + QString::number(columnOf(square));
}

} // namespace board
