// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sequentialwriter.h"

#include <QSaveFile>

void SequentialWriter::writeText(const QString& value)
{
    m_text += value + u"\r\n";
}

void SequentialWriter::writeNumber(int value)
{
    writeText(u' ' + QString::number(value) + u' ');
}

void SequentialWriter::writeQuoted(const QString& value)
{
    writeText(u'"' + value + u'"');
}

QByteArray SequentialWriter::bytes() const
{
    return ansi::encode(m_text);
}

bool SequentialWriter::saveTo(const QString& path, const ansi::CodePage& codePage) const
{
    if (!codePage.isUsable())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = codePage.encode(m_text);
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
