// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/transdictionary.h"

#include "lexicon/tool/wordshape.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr qsizetype kMinLetters = 3;

struct Item
{
    QString word;
    QString tag; // the part in braces: a gender, "pl", "adj", "vt" …
    QString rest;
};

std::optional<Item> nounItem(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([A-Za-zÄÖÜäöüß]+) \{([mfn](?:,[mfn])*|pl)\}(.*)$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return Item{match.captured(1), match.captured(2), match.captured(3)};
}

// Explanations such as "(Stadt in Bayern)", "(männlicher Vorname)" or a country's car code
// ("(Kfz: /D/)") mark names.
bool marksName(QStringView item)
{
    static const QRegularExpression explanation(QStringLiteral(
        R"(\([^)]*(Vorname|Nachname|Name|Fluss|Stadt|Sternbild|Insel|Gebirge|Bundesland|)"
        R"(Kanton|Hauptstadt|Land\b|Staat\b|Region|Landschaft|Meer|Marke|Firma|Planet|Gott|)"
        R"(Kontinent|Gemeinde|Ort\b|Dorf|Berg\b|See\b|Provinz|Bezirk|Landkreis|Vulkan|Kfz|Mythologie)[^)]*\))"));
    return explanation.match(item).hasMatch();
}

// Geography and astronomy hold both names (Patagonien, Elbrus) and words (Schwerkraft,
// Uferland); what they give without a plural is left for the other sources to judge.
bool marksPlaces(QStringView line)
{
    return line.contains(u"[geogr.]") || line.contains(u"[astron.]");
}

} // namespace

TransNouns readTransNouns(QStringView text)
{
    static const QRegularExpression bareName(QStringLiteral(R"(^([A-ZÄÖÜ][a-zäöüß]+)\b(?! \{))"));
    TransNouns result;
    for (const QStringView line : text.split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        const QStringView german = line.left(line.indexOf(u" :: "));
        const QList<QStringView> alternativeTexts = german.split(u" | ");
        QList<QList<QStringView>> alternatives;
        for (const QStringView alternative : alternativeTexts)
            alternatives.append(alternative.split(u"; "));
        QList<QList<std::optional<Item>>> items;
        for (const QList<QStringView>& alternative : alternatives) {
            QList<std::optional<Item>> parsed;
            for (const QStringView item : alternative)
                parsed.append(nounItem(item));
            items.append(parsed);
        }
        for (qsizetype a = 0; a < items.size(); ++a) {
            for (qsizetype i = 0; i < items[a].size(); ++i) {
                const QStringView raw = alternatives[a][i].trimmed();
                // An explanation after the last of the synonyms is theirs too.
                const bool name = marksName(alternativeTexts[a]);
                const bool places = marksPlaces(german);
                const std::optional<Item>& item = items[a][i];
                if (!item) {
                    if (const auto match = bareName.match(raw);
                        (name || places) && match.hasMatch())
                        result.names.insert(match.captured(1));
                    continue;
                }
                // Two letters are symbols more often than words there ("Py", "Dy").
                if (item->word.size() < kMinLetters || wordshape::isAbbreviation(item->word)
                    || !wordshape::isCapitalised(item->word))
                    continue;
                // A singular's plural stands at its place in the next alternative.
                const auto pairedWith = [&](qsizetype other) -> const std::optional<Item>* {
                    if (other < 0 || other >= items.size()
                        || items[other].size() != items[a].size())
                        return nullptr;
                    return &items[other][i];
                };
                if (item->tag == u"pl") {
                    const std::optional<Item>* singular = pairedWith(a - 1);
                    if (!name && !places && !(singular && *singular && (*singular)->tag != u"pl"))
                        result.pluralOnly.insert(item->word);
                    continue;
                }
                const std::optional<Item>* plural = pairedWith(a + 1);
                const bool hasPlural = plural && *plural && (*plural)->tag == u"pl";
                if (name && !hasPlural)
                    result.names.insert(item->word);
                if ((name || places) && !hasPlural)
                    continue;
                TransNouns::Noun& noun = result.nouns[item->word];
                if (noun.genders.isEmpty())
                    noun.genders = item->tag;
                if (hasPlural && !noun.plurals.contains((*plural)->word))
                    noun.plurals.append((*plural)->word);
            }
        }
    }
    return result;
}
