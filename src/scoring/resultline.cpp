// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/resultline.h"

#include "model/boardgeometry.h"

namespace resultline {

QString scoreField(const QString& points)
{
    return QString(points + u' ').rightJustified(4, u' ');
}

QString compose(const QString& points, const QString& word, int firstSquare, int lastSquare)
{
    return scoreField(points) + word + u' ' + board::squareName(firstSquare) + u" - "
        + board::squareName(lastSquare);
}

int scoreOf(const QString& line)
{
    return line.left(4).trimmed().toInt();
}

} // namespace resultline
