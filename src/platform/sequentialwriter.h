// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansitext.h"
#include "platform/filereplace.h"

#include <QByteArray>
#include <QString>

// Builds a sequential text file: each value on a line of its own, ended by CR LF, text as it
// is, a number as a blank, its digits and a blank.
class SequentialWriter
{
public:
    void writeText(const QString& value);
    void writeNumber(int value);
    void writeQuoted(const QString& value);

    QByteArray bytes() const;
    // Replaces the file as a whole (replaceFile): a failed or interrupted write leaves the old
    // one intact, and so does a code page the toolkit cannot encode, which would write an
    // empty file.
    WriteResult saveTo(
        const QString& path, const ansi::CodePage& codePage = ansi::windows1252()) const;

private:
    QString m_text;
};
