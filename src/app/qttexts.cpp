// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qttexts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool loadGermanQtTexts(QTranslator& translator)
{
    // Qt's translations folder is searched for "qtbase" joined by "_" to the German, Germany
    // locale; the result of load is passed on unchanged.
    return translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
