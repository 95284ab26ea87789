// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIODevice;

// Where the answers without a window read and write: "murmex --wort", "murmex --analyse".
struct Terminal
{
    QIODevice& input;
    QIODevice& output;
    QIODevice& errors;
};
