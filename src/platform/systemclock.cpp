// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/systemclock.h"

#include <chrono>

std::uint64_t SystemClock::ticks() const
{
    // Ticks of the system clock since its epoch; the tick length is implementation defined.
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}
