// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "model/version.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks parseCommandLine alone: the chosen action, the game file, the words for --wort, the text
// to print, and whether a mistake is an unknown option.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void understandsTheArguments_data();
    void understandsTheArguments();
    void understandsTheWordsToJudge_data();
    void understandsTheWordsToJudge();
    void onlyAnUnknownOptionWaitsForQt_data();
    void onlyAnUnknownOptionWaitsForQt();
    void helpListsEveryOptionWithinATerminal();
};

void TestCommandLine::understandsTheArguments_data()
{
    // Each row lists the program path first, as a real argument list does; saying is a piece the
    // printed text must contain.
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
    // After "--", an argument starting with a dash is taken as the game file, not as an option.
    QTest::newRow("a file that looks like an option, after --")
        << QStringList{program, u"--"_s, u"-x.txt"_s} << Action::Start << u"-x.txt"_s << QString();
    QTest::newRow("--help") << QStringList{program, u"--help"_s} << Action::Help << QString()
                            << u"Aufruf: murmex [Optionen] [Spielstand]"_s;
    QTest::newRow("-h") << QStringList{program, u"-h"_s} << Action::Help << QString()
                        << u"--version"_s;
    // Help is chosen even beside an unknown option and two loose arguments, and "-help" with one
    // dash is still understood as help.
    QTest::newRow("help wins over a mistake")
        << QStringList{program, u"--falsch"_s, u"a"_s, u"b"_s, u"-help"_s} << Action::Help
        << QString() << u"Spielstand"_s;
    // The version text is matched in full: program name, version number and a newline.
    QTest::newRow("--version") << QStringList{program, u"--version"_s} << Action::Version
                               << QString()
                               << QString(u"Murmex-Calculator " + version::kNumber + u'\n');
    // With -v a loose file is not kept: gameFile stays empty.
    QTest::newRow("-v beside a file") << QStringList{program, u"-v"_s, u"x.txt"_s}
                                      << Action::Version << QString() << u"Murmex-Calculator"_s;
    // The unknown option is named without its dashes in the message.
    QTest::newRow("an unknown option")
        << QStringList{program, u"--falsch"_s} << Action::Mistake << QString()
        << u"murmex: Unbekannte Option \u201Efalsch\u201C."_s;
    QTest::newRow("two game files")
        << QStringList{program, u"a.txt"_s, u"b.txt"_s} << Action::Mistake << QString()
        << u"Es kann nur ein Spielstand geladen werden."_s;
    // --analyse takes the following argument as the game and stores it in gameFile.
    QTest::newRow("--analyse a game") << QStringList{program, u"--analyse"_s, u"a.gcg"_s}
                                      << Action::Analyse << u"a.gcg"_s << QString();
    QTest::newRow("--analyse without a game")
        << QStringList{program, u"--analyse"_s} << Action::Mistake << QString()
        << u"murmex: Zu \u201E--analyse\u201C fehlt das Spiel."_s;
    QTest::newRow("--analyse two games")
        << QStringList{program, u"--analyse"_s, u"a.txt"_s, u"b.txt"_s} << Action::Mistake
        << QString() << u"Es kann nur ein Spiel analysiert werden."_s;
    // --wort and --analyse together are refused, whatever their order.
    QTest::newRow("--analyse beside --wort")
        << QStringList{program, u"--wort"_s, u"Haus"_s, u"--analyse"_s} << Action::Mistake
        << QString() << u"\u201E--wort\u201C und \u201E--analyse\u201C gehen nicht zusammen."_s;
}

// QString::contains with an empty string returns true, so rows with an empty saying check only the
// action and the game file.
void TestCommandLine::understandsTheArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, gameFile);
    QFETCH(QString, saying);

    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.gameFile, gameFile);
    // On failure the whole parsed text is printed, which shows what the parser actually said.
    QVERIFY2(commandLine.text.contains(saying), qPrintable(commandLine.text));
    // Whatever is printed ends its last line.
    QCOMPARE(commandLine.text.isEmpty() || commandLine.text.endsWith(u'\n'), true);
}

// --wort takes every other argument as a word, or "-" alone for the standard input.
void TestCommandLine::understandsTheWordsToJudge_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("fromInput");
    QTest::addColumn<QString>("saying");

    const QString program = u"/usr/bin/murmex"_s;
    using Action = CommandLine::Action;
    QTest::newRow("one word") << QStringList{program, u"--wort"_s, u"Haus"_s} << Action::JudgeWords
                              << QStringList{u"Haus"_s} << false << QString();
    // Loose arguments before --wort also become words, and words are kept as typed: no
    // upper-casing, no ß to SS.
    QTest::newRow("words as given, before and after the option")
        << QStringList{program, u"straße"_s, u"--wort"_s, u"x1"_s, u"Mäh-Test"_s}
        << Action::JudgeWords << QStringList{u"straße"_s, u"x1"_s, u"Mäh-Test"_s} << false
        << QString();
    // A single dash before "wort" is accepted as the same option.
    QTest::newRow("a single dash")
        << QStringList{program, u"-wort"_s, u"HAUS"_s} << Action::JudgeWords
        << QStringList{u"HAUS"_s} << false << QString();
    QTest::newRow("a word that looks like an option, after --")
        << QStringList{program, u"--wort"_s, u"--"_s, u"-x"_s} << Action::JudgeWords
        << QStringList{u"-x"_s} << false << QString();
    // A lone "-" sets wordsFromInput and leaves the word list empty.
    QTest::newRow("the standard input") << QStringList{program, u"--wort"_s, u"-"_s}
                                        << Action::JudgeWords << QStringList() << true << QString();
    // -h after --wort is read as help, not as a word to judge, and the help text mentions --wort.
    QTest::newRow("help wins") << QStringList{program, u"--wort"_s, u"-h"_s} << Action::Help
                               << QStringList() << false << u"--wort"_s;
    QTest::newRow("no word") << QStringList{program, u"--wort"_s} << Action::Mistake
                             << QStringList() << false
                             << u"murmex: Zu \u201E--wort\u201C fehlt ein Wort."_s;
    // "-" must be the only word: beside another word it is a mistake and wordsFromInput stays
    // false.
    QTest::newRow("the input beside words")
        << QStringList{program, u"--wort"_s, u"-"_s, u"Haus"_s} << Action::Mistake << QStringList()
        << false << u"\u201E-\u201C liest die Wörter von der Eingabe und steht allein."_s;
}

void TestCommandLine::understandsTheWordsToJudge()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QStringList, words);
    QFETCH(bool, fromInput);
    QFETCH(QString, saying);

    // gameFile must stay empty in every row here, so a word is never mistaken for a game to load.
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, action);
    QCOMPARE(commandLine.words, words);
    QCOMPARE(commandLine.wordsFromInput, fromInput);
    QCOMPARE(commandLine.gameFile, QString());
    QVERIFY2(commandLine.text.contains(saying), qPrintable(commandLine.text));
}

// Mistakes are told before QApplication exists, and so without a display, except an unknown
// option, which may be one of Qt's own.
void TestCommandLine::onlyAnUnknownOptionWaitsForQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("unknownOption");
    QTest::newRow("Qt's own option")
        << QStringList{u"murmex"_s, u"-platform"_s, u"offscreen"_s} << true;
    // An unknown option beside --wort is still reported as unknown, so the decision waits for Qt's
    // own arguments.
    QTest::newRow("an unknown option beside --wort")
        << QStringList{u"murmex"_s, u"--wort"_s, u"Haus"_s, u"-style"_s, u"Fusion"_s} << true;
    // Two game files and --wort without a word are mistakes the parser can report on its own, so
    // unknownOption is false.
    QTest::newRow("two game files") << QStringList{u"murmex"_s, u"a.txt"_s, u"b.txt"_s} << false;
    QTest::newRow("--wort without a word") << QStringList{u"murmex"_s, u"--wort"_s} << false;
}

void TestCommandLine::onlyAnUnknownOptionWaitsForQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, unknownOption);
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::Mistake);
    QCOMPARE(commandLine.unknownOption, unknownOption);
}

// The help names every option and argument, and no line is longer than 80 characters, so it fits a
// standard terminal.
void TestCommandLine::helpListsEveryOptionWithinATerminal()
{
    const QString help = parseCommandLine({u"murmex"_s, u"--help"_s}).text;
    // The spaces around each label make the match land on the label in its column, not on the same
    // word inside a sentence.
    for (const QString& option : {u"-h, --help "_s, u"-v, --version "_s, u"  --wort "_s,
             u"  --analyse "_s, u"  Spielstand "_s, u"  Wort "_s, u"  Spiel "_s})
        QVERIFY2(help.contains(option), qPrintable(option));
    for (const QString& line : help.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
