// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "model/version.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <array>

namespace {

// With one name it is a long option; with two, the short name comes first, as optionName and
// parseCommandLine expect.
struct OptionText
{
    QStringList names;
    QString description;
};

// Written out here rather than taken from Qt's own help, whose headings are English.
const std::array<OptionText, 4> kOptions{{
    {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an.")},
    {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Zeigt die Version an.")},
    {{QStringLiteral("wort")},
        QStringLiteral("Prüft die Wörter ohne Fenster nach dem Lexikon samt\n"
                       "\u201EMein Wörterbuch\u201C: je Wort eine Zeile mit dem Wort, einem\n"
                       "Tabulator und \u201Ebekannt\u201C, \u201Ezusammengesetzt\u201C oder "
                       "\u201Eunbekannt\u201C.\n"
                       "Mit \u201E-\u201C liest es je Zeile ein Wort von der Eingabe (UTF-8).")},
    {{QStringLiteral("analyse")},
        QStringLiteral("Vergleicht ohne Fenster jeden Zug mit bekanntem Bänkchen\n"
                       "mit dem besten Zug, den es gab: je Zug und je Spieler eine\n"
                       "Zeile, die Spalten durch Tabulatoren getrennt.")},
}};
// kGameArgument names the positional argument both to the parser and in the help text.
const QString kGameArgument = QStringLiteral("Spielstand");
const QString kGameDescription
    = QStringLiteral("Ein gespeichertes Spiel, das beim Start geladen wird\n"
                     "wie mit \u201ESpielstand laden\u201C.");
const QString kWordArgument = QStringLiteral("Wort");
const QString kWordDescription = QStringLiteral("Ein Wort, das --wort prüft.");
const QString kAnalysisArgument = QStringLiteral("Spiel");
const QString kAnalysisDescription
    = QStringLiteral("Ein Spielstand mit seinem Spielverlauf (.gcg) daneben\n"
                     "oder ein Spielverlauf allein, den --analyse liest.");
// Given as the only word of --wort, it makes the words come from the input.
const QString kFromInput = QStringLiteral("-");
// helpLine writes two spaces, the name padded to 15 and one space before a description, so
// descriptions start at column 18 and continued lines are indented by 18 to match. A name longer
// than 15 is not cut and pushes its description right.
constexpr int kDescriptionColumn = 18;

// The program's name is the file name of the first argument, so messages name it as it was called;
// with no arguments "murmex" is used.
QString programName(const QStringList& arguments)
{
    return arguments.isEmpty() ? QStringLiteral("murmex") : QFileInfo(arguments.first()).fileName();
}

QString helpLine(const QString& name, const QString& description)
{
    QString indented = description;
    indented.replace(u'\n', u'\n' + QString(kDescriptionColumn, u' '));
    return u"  " + name.leftJustified(kDescriptionColumn - 3) + u' ' + indented + u'\n';
}

// Gives "--wort" for a single name and "-h, --help" for a pair.
QString optionName(const OptionText& option)
{
    if (option.names.size() == 1)
        return u"--" + option.names[0];
    return u'-' + option.names[0] + u", --" + option.names[1];
}

// Three usage lines, then the options in the order of kOptions, then the three positional
// arguments.
QString helpText(const QString& program)
{
    QString text = u"Aufruf: " + program + u" [Optionen] [" + kGameArgument + u"]\n" + u"       "
        + program + u" --wort " + kWordArgument + u"\u2026 | " + kFromInput + u"\n" + u"       "
        + program + u" --analyse " + kAnalysisArgument + u"\n"
        + u"Murmex-Calculator zählt die Punkte des Kreuzwort-Legespiels.\n\nOptionen:\n";
    for (const OptionText& option : kOptions)
        text += helpLine(optionName(option), option.description);
    return text + u"\nArgumente:\n" + helpLine(kGameArgument, kGameDescription)
        + helpLine(kWordArgument, kWordDescription)
        + helpLine(kAnalysisArgument, kAnalysisDescription);
}

// Each mistake ends with a line pointing to --help.
QString mistake(const QString& program, const QString& what)
{
    return program + u": " + what + u"\n\u201E" + program
        + u" --help\u201C zeigt, wie das Programm aufgerufen wird.\n";
}

// Only action and text are set; the other fields keep their defaults.
CommandLine answer(CommandLine::Action action, const QString& text)
{
    CommandLine commandLine;
    commandLine.action = action;
    commandLine.text = text;
    return commandLine;
}

CommandLine judgement(const QStringList& words, bool fromInput)
{
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::JudgeWords;
    commandLine.words = words;
    commandLine.wordsFromInput = fromInput;
    return commandLine;
}

// A lone "-" reads words from the input with an empty word list. A "-" among other words, as in
// "--wort HAUS -", is a mistake, as is no word at all.
CommandLine wordJudgement(const QString& program, const QStringList& words)
{
    if (words.isEmpty())
        return answer(CommandLine::Action::Mistake,
            mistake(program, QStringLiteral("Zu \u201E--wort\u201C fehlt ein Wort.")));
    if (words == QStringList{kFromInput})
        return judgement({}, true);
    if (words.contains(kFromInput))
        return answer(CommandLine::Action::Mistake,
            mistake(program,
                u"\u201E" + kFromInput
                    + u"\u201C liest die Wörter von der Eingabe und steht allein."));
    return judgement(words, false);
}

// Exactly one file is accepted for analysis.
CommandLine analysis(const QString& program, const QStringList& files)
{
    if (files.isEmpty())
        return answer(CommandLine::Action::Mistake,
            mistake(program, QStringLiteral("Zu \u201E--analyse\u201C fehlt das Spiel.")));
    if (files.size() > 1)
        return answer(CommandLine::Action::Mistake,
            mistake(program, QStringLiteral("Es kann nur ein Spiel analysiert werden.")));
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::Analyse;
    commandLine.gameFile = files.first();
    return commandLine;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes "-wort" and "-analyse" read as long options rather than as runs of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The options take their names from kOptions by index, so reordering that array changes which
    // option is which.
    QCommandLineOption help(kOptions[0].names, kOptions[0].description);
    QCommandLineOption version(kOptions[1].names, kOptions[1].description);
    QCommandLineOption word(kOptions[2].names, kOptions[2].description);
    QCommandLineOption analyse(kOptions[3].names, kOptions[3].description);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(word);
    parser.addOption(analyse);
    // Only the game argument is declared, but the words of --wort and the file of --analyse also
    // come back as positional arguments.
    parser.addPositionalArgument(kGameArgument, kGameDescription);
    // parse fails on an unknown option, among other cases; its result is kept until help and
    // version have been checked.
    const bool understood = parser.parse(arguments);

    const QString program = programName(arguments);
    // Help and version are answered even beside a mistake.
    if (parser.isSet(help))
        return answer(CommandLine::Action::Help, helpText(program));
    if (parser.isSet(version))
        return answer(CommandLine::Action::Version,
            QString(u"Murmex-Calculator " + version::kNumber + u'\n'));
    // unknownOption is set on every parse failure, even when no unknown option name is given and
    // the general message is shown.
    if (!understood) {
        const QStringList unknown = parser.unknownOptionNames();
        CommandLine commandLine = answer(CommandLine::Action::Mistake,
            mistake(program,
                unknown.isEmpty() ? QStringLiteral("Der Aufruf ist nicht zu verstehen.")
                                  : u"Unbekannte Option \u201E" + unknown.first() + u"\u201C."));
        commandLine.unknownOption = true;
        return commandLine;
    }
    // Both options at once are refused before either is looked at, so the order of the two checks
    // below does not matter.
    if (parser.isSet(word) && parser.isSet(analyse))
        return answer(CommandLine::Action::Mistake,
            mistake(program,
                QStringLiteral(
                    "\u201E--wort\u201C und \u201E--analyse\u201C gehen nicht zusammen.")));
    if (parser.isSet(analyse))
        return analysis(program, parser.positionalArguments());
    if (parser.isSet(word))
        return wordJudgement(program, parser.positionalArguments());
    // Without --wort or --analyse, at most one game file is accepted; value(0) leaves gameFile
    // empty when none is given.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return answer(CommandLine::Action::Mistake,
            mistake(program, QStringLiteral("Es kann nur ein Spielstand geladen werden.")));
    CommandLine start;
    start.gameFile = files.value(0);
    return start;
}
