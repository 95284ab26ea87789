// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The players of a game, in the order they sit, and who of them begins.
struct Players
{
    static constexpr int kMost = 4;

    // One to four names, each on one line without surrounding blanks.
    QStringList names{QStringLiteral("Spieler 1")};
    int first = 0;

    // Names tidied as a file keeps them; an empty name becomes "Spieler N". Beyond four names
    // the rest are dropped, and a beginner out of range becomes the first.
    static Players named(const QStringList& names, int first = 0);

    int count() const { return int(names.size()); }

    friend bool operator==(const Players&, const Players&) = default;
};
