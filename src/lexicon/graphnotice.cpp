// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/graphnotice.h"

#include <QDir>

QString unreadableGraphNotice(const QString& graphPath)
{
    // The graph is read once per run, so the words stay away until the next start.
    return u"Die Wortliste konnte nicht gelesen werden: " + QDir::toNativeSeparators(graphPath)
        + u"\nBis zum nächsten Start werden keine Wörter geprüft und keine Zugvorschläge "
          u"gemacht.";
}

QString noSuggestionsWithoutGraph(const QString& graphPath)
{
    return u"Keine Zugvorschläge: die Wortliste " + QDir::toNativeSeparators(graphPath)
        + u" konnte nicht gelesen werden.";
}

QString noAnalysisWithoutGraph(const QString& graphPath)
{
    return u"Keine Analyse: die Wortliste " + QDir::toNativeSeparators(graphPath)
        + u" konnte nicht gelesen werden.";
}

QString noTopListCheckWithoutGraph(const QString& graphPath)
{
    return u"Keine Prüfung der Top-Liste: die Wortliste " + QDir::toNativeSeparators(graphPath)
        + u" konnte nicht gelesen werden.";
}
