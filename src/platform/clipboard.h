// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The line break of text for the clipboard: with a lone carriage return, text pasted into an
// editor or an e-mail came out as one line.
inline constexpr QStringView kClipboardLineBreak = u"\r\n";

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};
