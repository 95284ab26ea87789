// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/boardfixture.h"

#include <QRandomGenerator>
#include <QStringList>

// ERDE fixed across the centre and racks drawn at random from a few letters and a blank, with
// words enough for a few to a few dozen moves each: the positions of the seeded rack tests.
namespace fixture {

inline const QStringList kErdeWords{QStringLiteral("ERDE"), QStringLiteral("ERDEN"),
    QStringLiteral("DEN"), QStringLiteral("DIE"), QStringLiteral("ES"), QStringLiteral("EN"),
    QStringLiteral("ER"), QStringLiteral("IN"), QStringLiteral("AN"), QStringLiteral("DA"),
    QStringLiteral("TEE"), QStringLiteral("SEE"), QStringLiteral("NEST"), QStringLiteral("RAD"),
    QStringLiteral("SAND"), QStringLiteral("TEST"), QStringLiteral("ENDE"), QStringLiteral("STERN"),
    QStringLiteral("RASEN"), QStringLiteral("NASE"), QStringLiteral("SEIDE"),
    QStringLiteral("HAUS"), QStringLiteral("HUND"), QStringLiteral("SE"), QStringLiteral("AS")};

inline void fixErde(Murmex& m)
{
    startEmptyGame(m);
    place(m, QStringLiteral("113E 114R 115D 116E"), fix);
}

// A lower-case letter stands for a blank.
inline QChar randomRackLetter(QRandomGenerator& random)
{
    static const QString pool = QStringLiteral("EEENNSTADIRUHa");
    return pool.at(random.bounded(int(pool.size())));
}

} // namespace fixture
