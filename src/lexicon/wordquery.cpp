// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordquery.h"

#include "lexicon/letters.h"
#include "lexicon/wordform.h"

namespace {

// Bounds both the tile count, blanks included, and the pattern's letter and "?" places; "*" places
// are never counted against it.
constexpr int kMaxLetters = 15; // the board's width
constexpr int kMaxBlanks = 2; // the tile set's

// A reading with no query and the German message, so the form shows the problem in place of any
// result.
WordQueryReading refused(const QString& problem)
{
    return {std::nullopt, problem};
}

} // namespace

WordQueryReading readWordQuery(QStringView typedLetters, QStringView typedPattern)
{
    WordQuery query;
    const QString letterText = tileSpelling(typedLetters);
    // Letters of only spaces leave query.tiles unset, which means a search without tile limits
    // rather than one with no tiles.
    if (!letterText.trimmed().isEmpty()) {
        SearchTiles tiles;
        for (const QChar c : letterText) {
            if (c.isSpace())
                continue;
            if (c == u'?') {
                ++tiles.blanks;
            } else if (const unsigned char label = letters::label(c)) {
                ++tiles.count[label];
            } else {
                return refused(QStringLiteral("„%1“ geht bei den Buchstaben nicht: erlaubt sind "
                                              "A bis Z, Ä, Ö, Ü, ß und ? für ein Blanko.")
                                   .arg(c));
            }
        }
        // size() counts blanks too: 14 letters and two "?" make 16 and are refused.
        if (tiles.size() > kMaxLetters)
            return refused(QStringLiteral("Höchstens 15 Buchstaben: so lang ist eine Reihe."));
        if (tiles.blanks > kMaxBlanks)
            return refused(QStringLiteral("Höchstens zwei Blankos (?): mehr hat das Spiel nicht."));
        query.tiles = tiles;
    }

    const QString patternText = tileSpelling(typedPattern);
    if (!patternText.trimmed().isEmpty()) {
        // The pattern starts as one "*" place; it is cleared so that the typed places replace it:
        // "A?" gives a letter and one "?", not "*", A and "?".
        query.pattern.clear();
        int letterPlaces = 0;
        for (const QChar c : patternText) {
            if (c.isSpace())
                continue;
            if (c == u'*') {
                query.pattern.push_back({PatternPlace::Kind::AnyLetters});
                continue;
            }
            // Only letters and "?" are counted, so any number of "*" may be typed.
            ++letterPlaces;
            if (c == u'?') {
                query.pattern.push_back({PatternPlace::Kind::OneLetter});
            } else if (const unsigned char label = letters::label(c)) {
                query.pattern.push_back({PatternPlace::Kind::Letter, label});
            } else {
                return refused(QStringLiteral("„%1“ geht im Muster nicht: erlaubt sind Buchstaben, "
                                              "? für einen Buchstaben und * für beliebig viele.")
                                   .arg(c));
            }
        }
        if (letterPlaces > kMaxLetters)
            return refused(QStringLiteral(
                "Ein Muster hat höchstens 15 Buchstaben und ?: so lang ist eine Reihe."));
    } else if (!query.tiles) {
        return {};
    }
    return {query, {}};
}
