// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/murmex.h"

#include <QStringList>

// Every square, bag cell and rack slot as text: state string, picture kind and index. Equal
// snapshots mean that nothing a player can see of the cells changed.
inline QStringList cellSnapshot(const Murmex& m)
{
    QStringList all;
    const auto cells = [&all](const auto& array, int from) {
        for (auto cell = array.cbegin() + from; cell != array.cend(); ++cell)
            all << cell->state << QString::number(int(cell->picture.kind()))
                << QString::number(cell->picture.index());
    };
    cells(m.a, 1);
    cells(m.s, 1);
    cells(m.bb, 0);
    return all;
}

// Everything a load may change, to see that a refused or damaged file changed none of it.
inline QStringList gameSnapshot(const Murmex& m)
{
    QStringList all = cellSnapshot(m);
    all << m.gelegt.lines() << QStringLiteral("|") << m.Ergebnisliste.lines() << QStringLiteral("|")
        << m.ergebnis_sortiert.lines() << m.punkte.text() << m.Top_5.text() << m.title;
    return all;
}
