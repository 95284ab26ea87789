// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgreader.h"
#include "record/gcgwriter.h"

// Any file is read or refused with a reason; what is read writes back to a file that reads the
// same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = gcg::read(QByteArrayView(data, qsizetype(size)));
    if (const auto* problem = std::get_if<QString>(&read)) {
        if (problem->isEmpty())
            __builtin_trap();
        return 0;
    }
    const QByteArray written = gcg::write(std::get<GameRecord>(read));
    const auto again = gcg::read(written);
    if (!std::holds_alternative<GameRecord>(again)
        || gcg::write(std::get<GameRecord>(again)) != written)
        __builtin_trap();
    return 0;
}
