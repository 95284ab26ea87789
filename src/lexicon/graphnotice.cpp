// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/graphnotice.h"

#include <QDir>

// The path is shown with the platform's own separators, so a Windows player sees backslashes.
QString unreadableGraphNotice(const QString& graphPath)
{
    // The graph is read once per run, so the words stay away until the next start.
    return u"Die Wortliste konnte nicht gelesen werden: " + QDir::toNativeSeparators(graphPath)
        + u"\nBis zum nächsten Start werden keine Wörter geprüft und keine Zugvorschläge "
          u"gemacht.";
}

namespace {

// The shared sentence of the four "no …" notices, e.g. "Kein Training: die Wortliste <path> konnte
// nicht gelesen werden."
QString withoutGraph(QStringView what, const QString& graphPath)
{
    return what + u": die Wortliste " + QDir::toNativeSeparators(graphPath)
        + u" konnte nicht gelesen werden.";
}

} // namespace

QString noSuggestionsWithoutGraph(const QString& graphPath)
{
    return withoutGraph(u"Keine Zugvorschläge", graphPath);
}

QString noAnalysisWithoutGraph(const QString& graphPath)
{
    return withoutGraph(u"Keine Analyse", graphPath);
}

QString noTrainingWithoutGraph(const QString& graphPath)
{
    return withoutGraph(u"Kein Training", graphPath);
}

QString noTopListCheckWithoutGraph(const QString& graphPath)
{
    // The same sentence as withoutGraph() gives, spelled out here with its own lead.
    return u"Keine Prüfung der Top-Liste: die Wortliste " + QDir::toNativeSeparators(graphPath)
        + u" konnte nicht gelesen werden.";
}
