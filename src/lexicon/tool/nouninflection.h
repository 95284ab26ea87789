// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/tool/transdictionary.h"

#include <QStringList>

// The case forms German gives a noun known only by its singular, gender and plurals: the
// genitive singular of masculine and neuter nouns (-s, or -n for the weak masculines such as
// Kunde, Student), the plurals and the dative plural (-n after -e, -el, -er). Where the
// genitive is not certain (after s, ß, x, z) it is left out rather than guessed.
QStringList caseForms(const QString& singular, const TransNouns::Noun& noun);

// A plural and its dative ("Bretter", "Brettern").
QStringList pluralForms(const QString& plural);
