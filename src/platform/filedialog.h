// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The modal dialog that picks a file to open.
class FileDialog
{
public:
    virtual ~FileDialog() = default;
    // The full path of the chosen file; nothing when the dialog was cancelled. It starts in
    // folder and shows the files nameFilter names, such as "Spielverlauf (*.gcg)".
    virtual std::optional<QString> openFile(
        const QString& title, const QString& folder, const QString& nameFilter)
        = 0;
};
