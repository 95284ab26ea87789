// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// A line of gelegt or of a word list protokoll(i): a sign, "+" for a tile laid on a square
// or "-" for one taken up from it, followed by the square's state string at that moment.
// Fields of a line are read with the state:: names on the state string it carries.
namespace placed {

inline QString laid(QStringView squareState)
{
    return u'+' + squareState;
}
inline QString takenUp(QStringView squareState)
{
    return u'-' + squareState;
}
inline bool isTakenUp(QStringView line)
{
    return line.startsWith(u'-');
}

inline QStringView stateOf(QStringView line)
{
    return line.mid(1);
}

// Both lines book the same tile on the same square. The first twenty characters after the
// sign decide, which is all of a state string and leeway for a damaged one.
inline bool carrySameState(QStringView line, QStringView other)
{
    return stateOf(line).left(20) == stateOf(other).left(20);
}

} // namespace placed
