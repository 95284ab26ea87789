// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

struct Murmex;
struct Platform;

// "ok" in the dialog "Blanko-Ersatz": Text4 gets the answer in lower case ("_" for none), nr
// the character and its two-digit place in the blank alphabet, or stays as it was when the
// answer is not one of its characters.
void Blankoersatz_Command1_Click(Murmex& m, const QString& input);

// What nr holds once the dialog has been answered with a character of the blank alphabet:
// the letter and its place k there, whose blank letter cell bl(k) shows it.
struct BlankChoice
{
    QChar letter;
    int index = 0;
};
std::optional<BlankChoice> chosenBlank(const Murmex& m);

// Shows the dialog modally once; closing it with its window button answers nothing.
void showBlankoersatz(Murmex& m, Platform& platform);
