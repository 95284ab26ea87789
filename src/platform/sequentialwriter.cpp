// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sequentialwriter.h"

void SequentialWriter::writeText(const QString& value)
{
    m_text += value + u"\r\n";
}

void SequentialWriter::writeNumber(int value)
{
    // 7 becomes " 7 " followed by CR LF.
    writeText(u' ' + QString::number(value) + u' ');
}

void SequentialWriter::writeQuoted(const QString& value)
{
    writeText(u'"' + value + u'"');
}

QByteArray SequentialWriter::bytes() const
{
    // Encoded with ansi::encode, while saveTo uses the code page it is given.
    return ansi::encode(m_text);
}

WriteResult SequentialWriter::saveTo(const QString& path, const ansi::CodePage& codePage) const
{
    // An unusable code page refuses before the file is touched.
    if (!codePage.isUsable())
        return {WriteResult::Problem::NotEncodable, 0};
    return replaceFile(path, codePage.encode(m_text));
}
