// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the player is told when the German word graph cannot be read (missing or damaged):
// where the program looked, and what it does without the words.
QString unreadableGraphNotice(const QString& graphPath);
// Why "Zugvorschläge" has nothing to offer then.
QString noSuggestionsWithoutGraph(const QString& graphPath);
// Why "Partie analysieren" measures nothing then.
QString noAnalysisWithoutGraph(const QString& graphPath);
// Why no training can begin then: it needs the top of every turn.
QString noTrainingWithoutGraph(const QString& graphPath);
// Why "Top-Liste prüfen" compares nothing then.
QString noTopListCheckWithoutGraph(const QString& graphPath);
