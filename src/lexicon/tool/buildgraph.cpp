// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the German word graph at build time from Debian's word lists:
//   murmex_buildgraph OUTPUT WORDLIST UNMUNCH HUNSPELL_DIC HUNSPELL_AFF
// WORDLIST is a UTF-8 list of forms (wngerman); the hunspell dictionary is expanded to its
// forms with UNMUNCH, whose output is in the encoding the .aff names in its SET line.

#include "lexicon/wordform.h"
#include "lexicon/wordgraph.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTextStream>

#include <optional>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

void addForms(const QString& text, QStringList& words)
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (std::optional<QString> form = normalisedWordForm(line.trimmed()))
            words.append(*form);
    }
}

std::optional<QStringConverter::Encoding> affixEncoding(const QString& affPath)
{
    QFile aff(affPath);
    if (!aff.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!aff.atEnd()) {
        const QByteArray line = aff.readLine().trimmed();
        if (!line.startsWith("SET "))
            continue;
        const QByteArray name = line.mid(4).trimmed().toUpper();
        if (name == "UTF-8")
            return QStringConverter::Utf8;
        // Hunspell spells it without the hyphen.
        if (name == "ISO8859-1" || name == "ISO-8859-1")
            return QStringConverter::Latin1;
        return std::nullopt;
    }
    return QStringConverter::Latin1; // hunspell's default
}

std::optional<QString> unmunched(const QString& unmunch, const QString& dic, const QString& aff)
{
    const std::optional<QStringConverter::Encoding> encoding = affixEncoding(aff);
    if (!encoding) {
        err() << "unknown or unreadable SET in " << aff << Qt::endl;
        return std::nullopt;
    }
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice()); // unmunch echoes every .aff line
    process.start(unmunch, {dic, aff});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        err() << "running " << unmunch << " failed" << Qt::endl;
        return std::nullopt;
    }
    QStringDecoder decoder(*encoding);
    return QString(decoder(process.readAllStandardOutput()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        err() << "usage: murmex_buildgraph OUTPUT WORDLIST UNMUNCH DIC AFF" << Qt::endl;
        return 2;
    }
    QStringList words;
    QFile wordList(args[2]);
    if (!wordList.open(QIODevice::ReadOnly)) {
        err() << "cannot read " << args[2] << Qt::endl;
        return 1;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    addForms(utf8(wordList.readAll()), words);
    if (utf8.hasError()) {
        err() << args[2] << " is not UTF-8" << Qt::endl;
        return 1;
    }
    const std::optional<QString> hunspellForms = unmunched(args[3], args[4], args[5]);
    if (!hunspellForms)
        return 1;
    addForms(*hunspellForms, words);
    if (!WordGraph::fromWords(words).write(args[1])) {
        err() << "cannot write " << args[1] << Qt::endl;
        return 1;
    }
    return 0;
}
