// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

// Clock reading wall-clock time, which can jump when the system time is changed.
class SystemClock : public Clock
{
public:
    std::uint64_t ticks() const override;
};
