// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/analysecommand.h"
#include "app/commandline.h"
#include "app/qttexts.h"
#include "app/wordjudge.h"
#include "dictionary/woerterbuch.h"
#include "game/datadirectory.h"
#include "game/session.h"
#include "lexicon/hunspell/hunspellcompoundjudge.h"
#include "model/murmex.h"
#include "model/version.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int answer(const CommandLine& commandLine)
{
    const bool mistake = commandLine.action == CommandLine::Action::Mistake;
    std::fputs(commandLine.text.toLocal8Bit().constData(), mistake ? stderr : stdout);
    return mistake ? EXIT_FAILURE : EXIT_SUCCESS;
}

bool answersOnTerminal(const CommandLine& commandLine)
{
    return commandLine.action == CommandLine::Action::JudgeWords
        || commandLine.action == CommandLine::Action::Analyse;
}

// The word judge and the analysis of a game.
int answerOnTerminal(const CommandLine& commandLine)
{
    QFile input;
    QFile output;
    QFile errors;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly)
        || !errors.open(stderr, QIODevice::WriteOnly))
        return EXIT_FAILURE;
    const Terminal terminal{input, output, errors};
    if (commandLine.action == CommandLine::Action::Analyse)
        return analyseGameFile(commandLine.gameFile, QCoreApplication::applicationDirPath(),
            fallbackDataLocation(), terminal);
    HunspellCompoundJudge compounds;
    return judgeWords(commandLine, QCoreApplication::applicationDirPath(), fallbackDataLocation(),
        compounds, terminal);
}

// Every size rendered from the icon's drawing at build time.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        icon.addFile(files.next());
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    // The data directory's location follows the name, for the answers on the terminal as for
    // the window.
    QCoreApplication::setApplicationName(QStringLiteral("Murmex-Calculator"));
    // Help, version, the word judge, the analysis and mistakes need no display. An unknown
    // option is judged once QApplication has taken out its own, such as -platform.
    const CommandLine early = parseCommandLine(argumentsOf(argc, argv));
    if (answersOnTerminal(early)) {
        const QCoreApplication app(argc, argv);
        return answerOnTerminal(early);
    }
    if (early.action != CommandLine::Action::Start && !early.unknownOption)
        return answer(early);

    QApplication app(argc, argv);
    const CommandLine commandLine = parseCommandLine(QApplication::arguments());
    if (answersOnTerminal(commandLine))
        return answerOnTerminal(commandLine);
    if (commandLine.action != CommandLine::Action::Start)
        return answer(commandLine);

    QApplication::setApplicationVersion(version::kNumber.toString());
    // Lets the desktop match the running window to its menu entry.
    QApplication::setDesktopFileName(QStringLiteral(MURMEX_APP_ID));
    QApplication::setWindowIcon(programIcon());
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTranslator qtTexts;
    if (loadGermanQtTexts(qtTexts))
        QApplication::installTranslator(&qtTexts);

    Murmex murmex;
    Woerterbuch woerterbuch(murmex);
    HunspellCompoundJudge compounds;
    Session session(murmex, woerterbuch, QApplication::applicationDirPath(), fallbackDataLocation(),
        &compounds);
    MainWindow window(session);
    window.show();
    if (!commandLine.gameFile.isEmpty())
        window.loadAtStart(commandLine.gameFile);
    return QApplication::exec();
}
