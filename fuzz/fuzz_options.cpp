// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/optionsfile.h"
#include "model/murmex.h"
#include "platform/sequentialreader.h"

// Any options file leaves every pair with at most one selected button.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Murmex m;
    SequentialReader file(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    readOptions(m, file);
    for (int k = 0; k < m.Option1.count(); k += 2)
        if (m.Option1.isSelected(k) && m.Option1.isSelected(k + 1))
            __builtin_trap();
    return 0;
}
