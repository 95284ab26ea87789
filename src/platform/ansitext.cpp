// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ansitext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace ansi {

// m_usable is set once from whether both an encoder and a decoder can be made for the name; encode
// and decode do not consult it. The name is kept as a pointer, so it must outlive the object.
CodePage::CodePage(const char* name)
    : m_name(name)
    , m_usable(QStringEncoder(name).isValid() && QStringDecoder(name).isValid())
{ }

QByteArray CodePage::encode(const QString& text) const
{
    QStringEncoder encoder(m_name);
    return encoder.encode(text);
}

QString CodePage::decode(const QByteArray& bytes) const
{
    QStringDecoder decoder(m_name);
    return decoder.decode(bytes);
}

const CodePage& windows1252()
{
    static const CodePage codePage("windows-1252");
    return codePage;
}

QByteArray encode(const QString& text)
{
    return windows1252().encode(text);
}

QString decode(const QByteArray& bytes)
{
    return windows1252().decode(bytes);
}

} // namespace ansi
