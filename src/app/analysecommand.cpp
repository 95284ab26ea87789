// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/analysecommand.h"

#include "analysis/gameanalysis.h"
#include "app/analysisreport.h"
#include "app/programlexicon.h"
#include "lexicon/lexicon.h"
#include "record/gcgreader.h"
#include "record/recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

int analyseGameFile(const QString& path, const QString& programDirectory,
    const QString& fallbackLocation, Terminal terminal)
{
    // A path whose file name is a record name is read itself. Any other path is taken as a game
    // file, and its record is looked for beside it.
    const QString recordPath = recordfile::isRecordName(QFileInfo(path).fileName())
        ? path
        : recordfile::pathBeside(path);
    const auto read = gcg::readFile(recordPath);
    // A record that cannot be read ends the command before the lexicon is loaded.
    if (const QString* problem = std::get_if<QString>(&read)) {
        terminal.errors.write(
            QString(u"murmex: Der Spielverlauf \u201E" + QDir::toNativeSeparators(recordPath)
                + u"\u201C kann nicht gelesen werden: " + *problem + u'\n')
                .toUtf8());
        return EXIT_FAILURE;
    }
    const std::unique_ptr<Lexicon> lexicon
        = programLexicon(programDirectory, fallbackLocation, terminal.errors);
    // programLexicon gets the error stream; nothing else is written here when it returns no
    // lexicon.
    if (!lexicon)
        return EXIT_FAILURE;
    // The error alternative has returned above, so read holds a GameRecord here.
    const GameRecord& record = std::get<GameRecord>(read);
    terminal.output.write(analysisReport(record, analyseGame(record, *lexicon)).toUtf8());
    return EXIT_SUCCESS;
}
