// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for: start, perhaps with a game file to load, or only an answer
// on the terminal (help, version, the judgement of words, the analysis of a game, a mistake)
// and the end.
struct CommandLine
{
    enum class Action { Start, Help, Version, JudgeWords, Analyse, Mistake };

    Action action = Action::Start;
    // The game file to load at start, empty for an empty game; or the game to analyse.
    QString gameFile;
    // What to print for help, version and a mistake.
    QString text;
    // The words to judge, as given; none when they come one a line from the standard input.
    QStringList words;
    bool wordsFromInput = false;
    // A mistake over an option unknown here: it may be one of Qt's own (-platform …), so it
    // counts only once QApplication has taken those out.
    bool unknownOption = false;
};

// arguments as the program got them, the program's own path first.
CommandLine parseCommandLine(const QStringList& arguments);
