// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/murmex.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"

#include <QStringList>

namespace fixture {

// The result lines as the scoring adds them, and the shown list brought up to date.
inline void fillResults(Murmex& m, const QStringList& lines)
{
    for (const QString& line : lines)
        m.Ergebnisliste.addItem(line);
    liste_aktualisieren(m);
}

// Results scored 1 to count, all for the same word; shown best first with their separators.
inline void fillResults(Murmex& m, int count)
{
    QStringList lines;
    for (int score = 1; score <= count; ++score)
        lines << QString(resultline::scoreField(QString::number(score)) + u"WORT H8 - H11");
    fillResults(m, lines);
}

} // namespace fixture
