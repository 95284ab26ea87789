// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTranslator;

// Loads Qt's own texts in German (shortcut names such as "Strg+Z", the context menus of text
// fields, the print dialog), so that they match the program's. False when Qt's translations
// are not installed; those texts then stay English.
bool loadGermanQtTexts(QTranslator& translator);
