// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the German word graph at build time from Debian's word lists:
//   murmex_buildgraph OUTPUT WORDLIST UNMUNCH DIC AFF GERMAN_ENGLISH [DROPPED]
// WORDLIST is a UTF-8 list of forms (wngerman); the hunspell dictionary is expanded to its
// forms with UNMUNCH, whose output is in the encoding the .aff names in its SET line;
// GERMAN_ENGLISH is the UTF-8 German–English dictionary. DROPPED, when given, receives the
// forms the rules left out, one a line.

#include "lexicon/tool/gameforms.h"
#include "lexicon/tool/hunspelldic.h"
#include "lexicon/wordgraph.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

#include <optional>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<QString> readText(const QString& path, QStringConverter::Encoding encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "cannot read " << path << Qt::endl;
        return std::nullopt;
    }
    QStringDecoder decoder(encoding);
    QString text = decoder(file.readAll());
    if (decoder.hasError()) {
        err() << path << " is not in its expected encoding" << Qt::endl;
        return std::nullopt;
    }
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7 && args.size() != 8) {
        err() << "usage: murmex_buildgraph OUTPUT WORDLIST UNMUNCH DIC AFF GERMAN_ENGLISH [DROPPED]"
              << Qt::endl;
        return 2;
    }
    const Unmuncher unmuncher(args[3], args[5]);
    if (!unmuncher.encoding()) {
        err() << "unknown or unreadable SET in " << args[5] << Qt::endl;
        return 1;
    }
    const std::optional<QString> wordList = readText(args[2], QStringConverter::Utf8);
    const std::optional<QString> dic = readText(args[4], *unmuncher.encoding());
    const std::optional<QString> germanEnglish = readText(args[6], QStringConverter::Utf8);
    if (!wordList || !dic || !germanEnglish)
        return 1;
    const std::optional<GameForms> forms = gameForms({*wordList, *dic, *germanEnglish}, unmuncher);
    if (!forms) {
        err() << "running " << args[3] << " failed" << Qt::endl;
        return 1;
    }
    if (!WordGraph::fromWords(forms->words).write(args[1])) {
        err() << "cannot write " << args[1] << Qt::endl;
        return 1;
    }
    if (args.size() == 8) {
        QFile dropped(args[7]);
        if (!dropped.open(QIODevice::WriteOnly)
            || dropped.write(forms->dropped.join(u'\n').toUtf8() + '\n') < 0) {
            err() << "cannot write " << args[7] << Qt::endl;
            return 1;
        }
    }
    return 0;
}
