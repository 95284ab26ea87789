// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QString>

// A yes/no setting kept in a file of its own beside optionen.ini, which keeps exactly its
// option values: one line, "1" or "0".

// What the file says; a missing, unreadable or other file gives the default.
bool readFlagFile(const QString& path, bool byDefault);
WriteResult writeFlagFile(const QString& path, bool value);

// A whole number kept the same way; one out of lowest..highest gives the default too.
int readNumberFile(const QString& path, int byDefault, int lowest, int highest);
WriteResult writeNumberFile(const QString& path, int value);
