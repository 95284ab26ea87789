// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/terminal.h"

#include <QBuffer>
#include <QByteArray>

// What an answer without a window wrote, and its exit status.
struct TerminalAnswer
{
    int status = 0;
    QByteArray output;
    QByteArray errors;
};

// Runs run(Terminal) on buffers: the input given, the output and errors caught.
template <typename Run> TerminalAnswer answerOnTerminal(const QByteArray& input, Run run)
{
    QByteArray in = input;
    QBuffer inputBuffer(&in);
    TerminalAnswer answer;
    QBuffer output(&answer.output);
    QBuffer errors(&answer.errors);
    inputBuffer.open(QIODevice::ReadOnly);
    output.open(QIODevice::WriteOnly);
    errors.open(QIODevice::WriteOnly);
    answer.status = run(Terminal{inputBuffer, output, errors});
    return answer;
}
