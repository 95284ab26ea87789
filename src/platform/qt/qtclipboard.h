// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboard.h"

// Clipboard that writes to the Qt application's own clipboard.
class QtClipboard : public Clipboard
{
public:
    void setText(const QString& text) override;
};
