// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wordjudge.h"

#include "app/commandline.h"
#include "dictionary/woerterbuch.h"
#include "game/datadirectory.h"
#include "lexicon/graphlocation.h"
#include "lexicon/lexicon.h"
#include "lexicon/wordform.h"
#include "lexicon/wordgrade.h"

#include <QDir>
#include <QIODevice>

namespace {

QString gradeName(WordGrade grade)
{
    switch (grade) {
    case WordGrade::Known:
        return QStringLiteral("bekannt");
    case WordGrade::Compound:
        return QStringLiteral("zusammengesetzt");
    case WordGrade::Unknown:
        break;
    }
    return QStringLiteral("unbekannt");
}

QStringList wordsOfInput(QIODevice& input)
{
    QStringList words;
    for (const QString& line : QString::fromUtf8(input.readAll()).split(u'\n')) {
        if (const QString word = line.trimmed(); !word.isEmpty())
            words.append(word);
    }
    return words;
}

QString judgementLine(const QString& word, const Lexicon& lexicon, CompoundJudge& compounds)
{
    const std::optional<QString> form = normalisedWordForm(word);
    const WordGrade grade = form ? gradeWord(*form, lexicon, &compounds) : WordGrade::Unknown;
    return form.value_or(word) + u'\t' + gradeName(grade) + u'\n';
}

} // namespace

int judgeWords(const CommandLine& commandLine, const QString& programDirectory,
    const QString& fallbackLocation, CompoundJudge& compounds, Terminal terminal)
{
    const QString graphPath = germanGraphPath(programDirectory);
    Lexicon lexicon(graphPath);
    if (!lexicon.graphAvailable()) {
        terminal.errors.write(QString(u"murmex: Das Lexikon \u201E"
            + QDir::toNativeSeparators(graphPath) + u"\u201C kann nicht gelesen werden.\n")
                                  .toUtf8());
        return EXIT_FAILURE;
    }
    lexicon.setOwnWords(
        readWordList(wordListPath(findDataDirectory(programDirectory, fallbackLocation))));
    QString answer;
    for (const QString& word :
        commandLine.wordsFromInput ? wordsOfInput(terminal.input) : commandLine.words)
        answer += judgementLine(word, lexicon, compounds);
    terminal.output.write(answer.toUtf8());
    return EXIT_SUCCESS;
}
