// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sequentialreader.h"

#include "platform/ansitext.h"
#include "platform/regularfile.h"

// The whole file is decoded once up front; reading then only moves m_position through the text.
SequentialReader::SequentialReader(const QByteArray& ansiBytes)
    : m_text(ansi::decode(ansiBytes))
{ }

std::optional<SequentialReader> SequentialReader::open(const QString& path, qint64 largestSize)
{
    const auto read = readRegularFile(path, largestSize);
    // The reason for a refusal is dropped; the caller only learns that nothing was read.
    if (const QByteArray* bytes = std::get_if<QByteArray>(&read))
        return SequentialReader(*bytes);
    return std::nullopt;
}

std::optional<QString> SequentialReader::readValue()
{
    if (atEnd())
        return std::nullopt;
    // Only blanks and tabs are skipped, not line ends, so an empty line gives an empty value.
    while (!atEnd() && (m_text.at(m_position) == u' ' || m_text.at(m_position) == u'\t'))
        ++m_position;

    QString value;
    if (!atEnd() && m_text.at(m_position) == u'"') {
        const qsizetype start = m_position + 1;
        // A quote with no closing quote takes the rest of the file, line ends included.
        qsizetype end = m_text.indexOf(u'"', start);
        if (end < 0)
            end = m_text.size();
        value = m_text.mid(start, end - start);
        // Moves past the closing quote, or stays at the end when there was none.
        m_position = std::min(end + 1, m_text.size());
    } else {
        const qsizetype start = m_position;
        // An unquoted value keeps its trailing blanks: " 5 ," reads as "5 ".
        while (!atEnd() && !atLineEnd() && m_text.at(m_position) != u',')
            ++m_position;
        value = m_text.mid(start, m_position - start);
    }
    skipToDelimiter();
    return value;
}

std::optional<int> SequentialReader::readNumber()
{
    const std::optional<QString> value = readValue();
    if (!value)
        return std::nullopt;
    bool isNumber = false;
    // Trimmed so that " 12 " reads as 12; an empty or non-numeric value gives nothing.
    const int number = value->trimmed().toInt(&isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

bool SequentialReader::atLineEnd() const
{
    // Callers check atEnd first; a CR or an LF alone counts as a line end.
    const QChar c = m_text.at(m_position);
    return c == u'\r' || c == u'\n';
}

void SequentialReader::skipLineEnd()
{
    // Consumes CR LF, a lone CR or a lone LF as one line end.
    if (m_text.at(m_position) == u'\r')
        ++m_position;
    if (!atEnd() && m_text.at(m_position) == u'\n')
        ++m_position;
}

// Whatever stands after a closing quote up to the next comma or line end is not part of any
// value.
void SequentialReader::skipToDelimiter()
{
    while (!atEnd()) {
        if (atLineEnd()) {
            skipLineEnd();
            return;
        }
        // The comma is consumed by the same step, so the next value starts after it.
        if (m_text.at(m_position++) == u',')
            return;
    }
}
