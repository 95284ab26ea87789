// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <variant>

// Why a file was not read.
enum class FileRefusal { Unopenable, NotRegular, TooLarge };

// What the player is told, of "Die Datei".
QString refusalText(FileRefusal refusal);

// Opens a file for reading only when it is a regular file of at most largestSize bytes: a pipe
// would block for good and a device may never end. The opened file is checked again, so that
// a file swapped for another kind in between cannot slip through.
std::variant<std::unique_ptr<QFile>, FileRefusal> openRegularFile(
    const QString& path, qint64 largestSize);
// The whole content of such a file.
std::variant<QByteArray, FileRefusal> readRegularFile(const QString& path, qint64 largestSize);
