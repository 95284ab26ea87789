// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/nouninflection.h"

#include <QRegularExpression>

namespace {

// This applies only where "m" is among the genders. "Kunde" with plural "Kunden" matches the -e
// rule, and "Student" with "Studenten" matches the -en rule with a listed ending.
bool isWeakMasculine(const QString& singular, const TransNouns::Noun& noun)
{
    static const QRegularExpression weakEnding(
        QStringLiteral("(ant|ent|ist|at|oge|ot|graf|soph)$"));
    if (!noun.genders.contains(u'm'))
        return false;
    for (const QString& plural : noun.plurals) {
        if (singular.endsWith(u'e') && plural == singular + u'n')
            return true;
        if (plural == singular + u"en" && weakEnding.match(singular).hasMatch())
            return true;
    }
    return false;
}

} // namespace

// "Bretter" gives "Brettern" and "Tage" gives "Tagen", but "Autos" stays alone.
QStringList pluralForms(const QString& plural)
{
    QStringList forms{plural};
    if (plural.endsWith(u'e') || plural.endsWith(u"er") || plural.endsWith(u"el"))
        forms.append(plural + u'n');
    return forms;
}

QStringList caseForms(const QString& singular, const TransNouns::Noun& noun)
{
    QStringList forms{singular};
    for (const QString& plural : noun.plurals)
        forms += pluralForms(plural);
    // A noun whose genders are exactly "f", or one with no plural, gets no genitive; "m,f" still
    // goes on.
    if (noun.genders == u"f" || noun.plurals.isEmpty())
        return forms;
    static const QRegularExpression sibilant(QStringLiteral("[sßxz]$"));
    // A weak masculine's genitive singular is spelled like its plural ("des Studenten").
    // removeDuplicates then keeps each such form once.
    if (isWeakMasculine(singular, noun))
        forms += noun.plurals;
    else if (!sibilant.match(singular).hasMatch())
        forms.append(singular + u's');
    forms.removeDuplicates();
    return forms;
}
