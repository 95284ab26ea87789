// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The files of the program are Windows-1252 text, one byte per character.
namespace ansi {

// A code page of the toolkit, looked up when made. A build of the toolkit may lack it.
class CodePage
{
public:
    explicit CodePage(const char* name);

    bool isUsable() const { return m_usable; }
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;

private:
    const char* m_name;
    bool m_usable;
};

// Windows-1252, looked up once for the whole program.
const CodePage& windows1252();

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

} // namespace ansi
