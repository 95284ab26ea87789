// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wordjudge.h"

#include "app/commandline.h"
#include "app/programlexicon.h"
#include "lexicon/lexicon.h"
#include "lexicon/wordform.h"
#include "lexicon/wordgrade.h"

#include <QIODevice>

namespace {

QString gradeName(WordGrade grade)
{
    // Each grade has its own German word; any value not listed falls through to "unbekannt", as
    // Unknown does.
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
    // The whole input is read at once as UTF-8 and split on '\n'; trimming also drops a '\r' left
    // by Windows line ends.
    for (const QString& line : QString::fromUtf8(input.readAll()).split(u'\n')) {
        if (const QString word = line.trimmed(); !word.isEmpty())
            words.append(word);
    }
    return words;
}

QString judgementLine(const QString& word, const Lexicon& lexicon, CompoundJudge& compounds)
{
    // A word that cannot be normalised is never graded: it is printed as given and judged unknown.
    const std::optional<QString> form = normalisedWordForm(word);
    const WordGrade grade = form ? gradeWord(*form, lexicon, &compounds) : WordGrade::Unknown;
    return form.value_or(word) + u'\t' + gradeName(grade) + u'\n';
}

} // namespace

int judgeWords(const CommandLine& commandLine, const QString& programDirectory,
    const QString& fallbackLocation, CompoundJudge& compounds, Terminal terminal)
{
    const std::unique_ptr<Lexicon> lexicon
        = programLexicon(programDirectory, fallbackLocation, terminal.errors);
    if (!lexicon)
        return EXIT_FAILURE;
    QString answer;
    // The words come from the input or from the command line, never from both.
    for (const QString& word :
        commandLine.wordsFromInput ? wordsOfInput(terminal.input) : commandLine.words)
        answer += judgementLine(word, *lexicon, compounds);
    // Nothing is written until every word is judged, and then as one UTF-8 block.
    terminal.output.write(answer.toUtf8());
    return EXIT_SUCCESS;
}
