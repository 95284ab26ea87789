// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The titles of the program's messages; each message keeps the spelling it always had.
inline constexpr QStringView kAchtung = u"A c h t u n g !!!";
inline constexpr QStringView kAchtungCapitals = u"A C H T U N G !!!";

// Modal message boxes: each call returns once the player has answered.
class MessageBoxes
{
public:
    enum class Icon { None, Question, Critical, Information };
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageBoxes() = default;
    // True for Yes; Escape and the close box count as No.
    virtual bool askYesNo(const QString& title, const QString& text, Icon icon) = 0;
    // Yes and No as above, but Escape and the close box give Cancel: for questions whose No
    // throws something away.
    virtual Answer askYesNoOrCancel(const QString& title, const QString& text, Icon icon) = 0;
    // Yes and No with No the default button, Escape and the close box No too: for questions
    // whose Yes throws something away.
    virtual bool askYesNoDefaultNo(const QString& title, const QString& text, Icon icon) = 0;
    virtual void inform(const QString& title, const QString& text, Icon icon) = 0;
    // A line of text, proposal already in the box; nothing when the player cancels.
    virtual std::optional<QString> askText(
        const QString& title, const QString& text, const QString& proposal)
        = 0;
};
