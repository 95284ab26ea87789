// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/gcgreader.h"

#include <QStringList>

// The small game of tests/data/analysed_game.gcg, whose analysis is checked by hand, and the
// only words it is analysed with. Anna and Bert: AUS for 6 where HAUS made 10, a HAUS laid
// from the bag, an exchange beside a blank's move, a pass beside STRANDEN for 62, STRANDEN
// played, and HAUSE, which the words lack.
namespace fixture {

inline const QStringList kAnalysedGameWords{
    QStringLiteral("HAUS"), QStringLiteral("AUS"), QStringLiteral("STRANDEN")};

inline QString analysedGamePath()
{
    return QStringLiteral(MURMEX_TEST_DATA "/analysed_game.gcg");
}

inline GameRecord analysedGame()
{
    auto read = gcg::readFile(analysedGamePath());
    if (!std::holds_alternative<GameRecord>(read))
        qFatal("cannot read %s", qPrintable(analysedGamePath()));
    return std::get<GameRecord>(read);
}

} // namespace fixture
