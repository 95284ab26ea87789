// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"

class QWidget;

class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget* parent);

    bool askYesNo(const QString& title, const QString& text, Icon icon) override;
    Answer askYesNoOrCancel(const QString& title, const QString& text, Icon icon) override;
    void inform(const QString& title, const QString& text, Icon icon) override;

private:
    QWidget* m_parent;
};
