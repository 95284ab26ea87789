// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/blankdialog.h"

#include <QString>

// Answers the blank dialog with a letter known beforehand, as the player would type it: a
// typed blank stands for the letter typed.
class KnownBlankLetter : public BlankDialog
{
public:
    explicit KnownBlankLetter(QChar letter)
        : m_letter(letter)
    { }

    std::optional<QString> ask() override { return QString(m_letter); }

private:
    QChar m_letter;
};
