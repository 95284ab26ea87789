// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/hunspelldic.h"

#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

namespace {

// Only the first SET line counts: UTF-8 gives Utf8, ISO8859-1 or ISO-8859-1 gives Latin1, and any
// other name gives nullopt rather than a guess. An .aff without a SET line is read as Latin1, and
// an unreadable one gives nullopt. The name is upper-cased first, so "utf-8" matches too.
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
        // A later SET line is never read, so an unknown name here fails even if another follows.
        return std::nullopt;
    }
    return QStringConverter::Latin1; // hunspell's default
}

} // namespace

// The first line is skipped whatever it holds, since std::exchange clears countLine after the
// first pass. Blank and # lines are skipped too. "Haus/EP" gives {"Haus", "EP"}, and "und" gives
// {"und", ""}.
QList<DicEntry> readDicEntries(QStringView text)
{
    QList<DicEntry> entries;
    bool countLine = true;
    for (QStringView line : text.split(u'\n')) {
        line = line.trimmed();
        if (std::exchange(countLine, false) || line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype slash = line.indexOf(u'/');
        if (slash < 0)
            entries.append({line.toString(), {}});
        else
            entries.append({line.left(slash).toString(), line.mid(slash + 1).toString()});
    }
    return entries;
}

// The encoding is worked out once here; when it is nullopt, every later forms() call fails.
Unmuncher::Unmuncher(QString unmunchPath, QString affPath)
    : m_unmunch(std::move(unmunchPath))
    , m_aff(std::move(affPath))
    , m_encoding(affixEncoding(m_aff))
{ }

std::optional<QStringList> Unmuncher::forms(const QList<DicEntry>& entries) const
{
    if (!m_encoding)
        return std::nullopt;
    // The .dic layout puts the entry count on the first line, so it is written before the entries.
    QString dic = QString::number(entries.size()) + u'\n';
    for (const DicEntry& entry : entries) {
        dic += entry.word;
        if (!entry.flags.isEmpty())
            dic += u'/' + entry.flags;
        dic += u'\n';
    }
    QTemporaryFile file;
    QStringEncoder encoder(*m_encoding);
    // Flushing before unmunch starts lets the process see the whole file. The temporary file is
    // deleted only when it goes out of scope, after the process has finished.
    if (!file.open() || file.write(encoder(dic)) < 0 || !file.flush())
        return std::nullopt;
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice()); // unmunch echoes every .aff line
    process.start(m_unmunch, {file.fileName(), m_aff});
    // There is no timeout. A crash or a nonzero exit code gives nullopt, not a partial list.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    QStringDecoder decoder(*m_encoding);
    const QString output = decoder(process.readAllStandardOutput());
    QStringList forms;
    // The output is decoded with the .aff's encoding as well. Empty lines are skipped, and
    // trimming drops any carriage returns.
    for (const QStringView line : QStringView(output).split(u'\n', Qt::SkipEmptyParts))
        forms.append(line.trimmed().toString());
    return forms;
}
