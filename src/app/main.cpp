// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/qttexts.h"
#include "dictionary/woerterbuch.h"
#include "game/datadirectory.h"
#include "game/session.h"
#include "lexicon/hunspell/hunspellcompoundjudge.h"
#include "model/murmex.h"
#include "model/version.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDirIterator>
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
    // Help and version need no display. Other mistakes are judged once QApplication has taken
    // out its own options, such as -platform.
    const CommandLine early = parseCommandLine(argumentsOf(argc, argv));
    if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version)
        return answer(early);

    QApplication app(argc, argv);
    const CommandLine commandLine = parseCommandLine(QApplication::arguments());
    if (commandLine.action != CommandLine::Action::Start)
        return answer(commandLine);

    QApplication::setApplicationName(QStringLiteral("Murmex-Calculator"));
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
