// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/startup.h"
#include "model/murmex.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// The state of a start in the directory after the file of a setting, found by its path
// function, was given the content: the player's edit or a damaged file. Nothing when the file
// cannot be written.
inline std::unique_ptr<Murmex> startedWithSettingFile(
    const QString& directory, QString (*pathOf)(const Murmex&), const QByteArray& content)
{
    {
        Murmex first;
        Form_Load(first, directory, directory);
        QFile file(pathOf(first));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return nullptr;
    }
    auto again = std::make_unique<Murmex>();
    Form_Load(*again, directory, directory);
    return again;
}
