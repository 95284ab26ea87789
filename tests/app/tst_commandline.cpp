// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "model/version.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void understandsTheArguments_data();
    void understandsTheArguments();
    void helpListsEveryOptionWithinATerminal();
};

void TestCommandLine::understandsTheArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("gameFile");
    QTest::addColumn<QString>("saying");

    const QString program = u"/usr/bin/murmex"_s;
    using Action = CommandLine::Action;
    QTest::newRow("nothing: an empty game")
        << QStringList{program} << Action::Start << QString() << QString();
    QTest::newRow("a game file") << QStringList{program, u"Spiele/test.txt"_s} << Action::Start
                                 << u"Spiele/test.txt"_s << QString();
    QTest::newRow("a file that looks like an option, after --")
        << QStringList{program, u"--"_s, u"-x.txt"_s} << Action::Start << u"-x.txt"_s << QString();
    QTest::newRow("--help") << QStringList{program, u"--help"_s} << Action::Help << QString()
                            << u"Aufruf: murmex [Optionen] [Spielstand]"_s;
    QTest::newRow("-h") << QStringList{program, u"-h"_s} << Action::Help << QString()
                        << u"--version"_s;
    QTest::newRow("help wins over a mistake")
        << QStringList{program, u"--falsch"_s, u"a"_s, u"b"_s, u"-help"_s} << Action::Help
        << QString() << u"Spielstand"_s;
    QTest::newRow("--version") << QStringList{program, u"--version"_s} << Action::Version
                               << QString()
                               << QString(u"Murmex-Calculator " + version::kNumber + u'\n');
    QTest::newRow("-v beside a file") << QStringList{program, u"-v"_s, u"x.txt"_s}
                                      << Action::Version << QString() << u"Murmex-Calculator"_s;
    QTest::newRow("an unknown option")
        << QStringList{program, u"--falsch"_s} << Action::Mistake << QString()
        << u"murmex: Unbekannte Option \u201Efalsch\u201C."_s;
    QTest::newRow("two game files")
        << QStringList{program, u"a.txt"_s, u"b.txt"_s} << Action::Mistake << QString()
        << u"Es kann nur ein Spielstand geladen werden."_s;
}

void TestCommandLine::understandsTheArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, gameFile);
    QFETCH(QString, saying);

    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.gameFile, gameFile);
    QVERIFY2(commandLine.text.contains(saying), qPrintable(commandLine.text));
    // Whatever is printed ends its last line.
    QCOMPARE(commandLine.text.isEmpty() || commandLine.text.endsWith(u'\n'), true);
}

void TestCommandLine::helpListsEveryOptionWithinATerminal()
{
    const QString help = parseCommandLine({u"murmex"_s, u"--help"_s}).text;
    for (const QString& option : {u"-h, --help "_s, u"-v, --version "_s, u"  Spielstand "_s})
        QVERIFY2(help.contains(option), qPrintable(option));
    for (const QString& line : help.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
