// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textbox.h"

void TextBox::setText(const QString& text)
{
    // The same text again does nothing, so the handler fires only on a real change.
    if (text == m_text)
        return;
    m_text = text;
    if (m_changed)
        m_changed();
}
