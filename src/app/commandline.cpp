// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "model/version.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <array>

namespace {

struct OptionText
{
    QStringList names;
    QString description;
};

// Written out here rather than taken from Qt's own help, whose headings are English.
const std::array<OptionText, 2> kOptions{{
    {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an.")},
    {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Zeigt die Version an.")},
}};
const QString kGameArgument = QStringLiteral("Spielstand");
const QString kGameDescription
    = QStringLiteral("Ein gespeichertes Spiel, das beim Start geladen wird\n"
                     "wie mit \u201ESpielstand laden\u201C.");
constexpr int kDescriptionColumn = 18;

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

QString helpText(const QString& program)
{
    QString text = u"Aufruf: " + program + u" [Optionen] [" + kGameArgument + u"]\n"
        + u"Murmex-Calculator zählt die Punkte des Kreuzwort-Legespiels.\n\nOptionen:\n";
    for (const OptionText& option : kOptions)
        text += helpLine(u'-' + option.names[0] + u", --" + option.names[1], option.description);
    return text + u"\nArgumente:\n" + helpLine(kGameArgument, kGameDescription);
}

QString mistake(const QString& program, const QString& what)
{
    return program + u": " + what + u"\n\u201E" + program
        + u" --help\u201C zeigt, wie das Programm aufgerufen wird.\n";
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help(kOptions[0].names, kOptions[0].description);
    QCommandLineOption version(kOptions[1].names, kOptions[1].description);
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(kGameArgument, kGameDescription);
    const bool understood = parser.parse(arguments);

    const QString program = programName(arguments);
    // Help and version are answered even beside a mistake.
    if (parser.isSet(help))
        return {CommandLine::Action::Help, {}, helpText(program)};
    if (parser.isSet(version))
        return {CommandLine::Action::Version, {},
            QString(u"Murmex-Calculator " + version::kNumber + u'\n')};
    if (!understood) {
        const QStringList unknown = parser.unknownOptionNames();
        return {CommandLine::Action::Mistake, {},
            mistake(program,
                unknown.isEmpty() ? QStringLiteral("Der Aufruf ist nicht zu verstehen.")
                                  : u"Unbekannte Option \u201E" + unknown.first() + u"\u201C.")};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {CommandLine::Action::Mistake, {},
            mistake(program, QStringLiteral("Es kann nur ein Spielstand geladen werden."))};
    return {CommandLine::Action::Start, files.value(0), {}};
}
