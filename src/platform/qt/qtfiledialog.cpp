// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtfiledialog.h"

#include <QFileDialog>

// parent becomes the owner window of each dialog shown.
QtFileDialog::QtFileDialog(QWidget* parent)
    : m_parent(parent)
{ }

std::optional<QString> QtFileDialog::openFile(
    const QString& title, const QString& folder, const QString& nameFilter)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, title, folder, nameFilter);
    // getOpenFileName returns an empty string on cancel, which becomes no value here.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
