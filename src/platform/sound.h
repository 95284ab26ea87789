// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Interface for the acoustic signal; QtSound rings the system beep.
class Sound
{
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};
