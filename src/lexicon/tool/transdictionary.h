// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What the German side of a German–English dictionary (one entry a line, "German :: English",
// alternatives split by " | ", items by "; ") tells about German nouns.
struct TransNouns
{
    struct Noun
    {
        QString genders; // "m", "f", "n" or several, as "m,n"
        QStringList plurals;
    };
    // Common nouns by their singular, with the plurals the dictionary gives beside them.
    QHash<QString, Noun> nouns;
    // Nouns given only in the plural ("Eltern {pl}").
    QSet<QString> pluralOnly;
    // Single capitalised words given as places, rivers, stars or first names.
    QSet<QString> names;

    bool knowsCommonNoun(const QString& word) const
    {
        return nouns.contains(word) || pluralOnly.contains(word);
    }
};

TransNouns readTransNouns(QStringView text);
