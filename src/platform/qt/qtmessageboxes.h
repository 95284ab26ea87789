// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

class QWidget;

// Every box shown is logged in the category "murmex.messages" (info, off unless enabled, e.g.
// QT_LOGGING_RULES=murmex.messages.info=true), so that a test of the real program can read it.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget* parent);

    bool askYesNo(const QString& title, const QString& text, Icon icon) override;
    Answer askYesNoOrCancel(const QString& title, const QString& text, Icon icon) override;
    bool askYesNoDefaultNo(const QString& title, const QString& text, Icon icon) override;
    void inform(const QString& title, const QString& text, Icon icon) override;
    std::optional<QString> askText(
        const QString& title, const QString& text, const QString& proposal) override;

private:
    QWidget* m_parent;
};
