// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};
