// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound.h"

// Sound implementation that rings the system beep through QApplication.
class QtSound : public Sound
{
public:
    void beep() override;
};
