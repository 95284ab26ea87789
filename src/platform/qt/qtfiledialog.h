// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filedialog.h"

// A forward declaration suffices, since only a pointer is stored.
class QWidget;

class QtFileDialog : public FileDialog
{
public:
    explicit QtFileDialog(QWidget* parent);

    std::optional<QString> openFile(
        const QString& title, const QString& folder, const QString& nameFilter) override;

private:
    // Not owned; passed to QFileDialog as the dialog's parent.
    QWidget* m_parent;
};
