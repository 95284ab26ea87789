// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/gameforms.h"

#include "lexicon/tool/commonnoun.h"
#include "lexicon/tool/nouninflection.h"
#include "lexicon/tool/transdictionary.h"
#include "lexicon/tool/wordshape.h"
#include "lexicon/wordform.h"

#include <QSet>

namespace {

// The hunspell dictionary's flags that give a noun's plural, a female form or an -ung noun;
// a genitive alone, as names have, does not make a common noun.
constexpr QStringView kCommonNounFlags = u"ENPRpqFJ";
// The flags a compound takes over from its last part: its cases and plurals. Diminutives are
// left out, as no source vouches for them.
constexpr QStringView kInflectionFlags = u"STENPRpqF";
constexpr QStringView kGenitiveFlags = u"ST";
// Stems that are only parts of compounds ("aal" in "Flussaal", "Sitzungs"), and forms the
// dictionary forbids.
constexpr QStringView kNoWordFlags = u"ohd";

QString flagsAmong(const QString& flags, QStringView allowed)
{
    QString kept;
    for (const QChar flag : flags) {
        if (allowed.contains(flag))
            kept.append(flag);
    }
    return kept;
}

void insertAll(QSet<QString>& set, const QStringList& forms)
{
    for (const QString& form : forms)
        set.insert(form);
}

QSet<QString> capitalisedAmong(const QSet<QString>& forms)
{
    QSet<QString> capitalised;
    for (const QString& form : forms) {
        if (wordshape::isCapitalised(form))
            capitalised.insert(form);
    }
    return capitalised;
}

QStringList normalised(const QSet<QString>& forms)
{
    QSet<QString> words;
    for (const QString& form : forms) {
        if (std::optional<QString> word = normalisedWordForm(form))
            words.insert(*word);
    }
    QStringList list(words.begin(), words.end());
    list.sort();
    return list;
}

QSet<QString> formsOfTheGermanEnglishNouns(const TransNouns& trans)
{
    QSet<QString> forms;
    for (auto it = trans.nouns.cbegin(); it != trans.nouns.cend(); ++it) {
        forms.insert(it.key());
        for (const QString& plural : it->plurals)
            insertAll(forms, pluralForms(plural));
    }
    for (const QString& plural : trans.pluralOnly)
        insertAll(forms, pluralForms(plural));
    return forms;
}

} // namespace

std::optional<GameForms> gameForms(const SourceTexts& sources, const Unmuncher& unmuncher)
{
    const TransNouns trans = readTransNouns(sources.germanEnglish);
    QList<DicEntry> lowerCaseEntries;
    QList<DicEntry> capitalisedEntries;
    QList<DicEntry> droppedEntries;
    for (DicEntry& entry : readDicEntries(sources.hunspellDic)) {
        if (!flagsAmong(entry.flags, kNoWordFlags).isEmpty())
            continue;
        if (wordshape::isAbbreviation(entry.word))
            droppedEntries.append(std::move(entry));
        else if (wordshape::isCapitalised(entry.word))
            capitalisedEntries.append(std::move(entry));
        else
            lowerCaseEntries.append(std::move(entry));
    }
    QSet<QString> stems;
    for (const DicEntry& entry : capitalisedEntries)
        stems.insert(entry.word);
    const std::optional<QStringList> lowerCaseForms = unmuncher.forms(lowerCaseEntries);
    if (!lowerCaseForms)
        return std::nullopt;
    const QSet<QString> lowerCase(lowerCaseForms->begin(), lowerCaseForms->end());

    // Nouns first by what the sources say of them, then the compounds of those.
    QList<DicEntry> nounEntries;
    QList<DicEntry> undecided;
    for (DicEntry& entry : capitalisedEntries) {
        const bool common = !flagsAmong(entry.flags, kCommonNounFlags).isEmpty()
            || trans.knowsCommonNoun(entry.word) || lowerCase.contains(entry.word.toLower())
            || (hasCommonNounEnding(entry.word) && !trans.names.contains(entry.word));
        (common ? nounEntries : undecided).append(std::move(entry));
    }
    const std::optional<QStringList> plainNounForms = unmuncher.forms(nounEntries);
    if (!plainNounForms)
        return std::nullopt;
    const QSet<QString> germanEnglishForms = formsOfTheGermanEnglishNouns(trans);
    QSet<QString> nounForms = germanEnglishForms;
    insertAll(nounForms, *plainNounForms);
    const auto isCommonNoun = [&trans](const CommonNoun& judge, const QString& word) {
        return !trans.names.contains(word) && judge.judge(word);
    };
    const CommonNoun hunspellJudge(nounForms, lowerCase, stems);
    QList<DicEntry> compoundEntries;
    for (DicEntry& entry : undecided)
        (isCommonNoun(hunspellJudge, entry.word) ? compoundEntries : droppedEntries).append(entry);
    nounEntries += compoundEntries;

    // The German–English dictionary's nouns the hunspell one lacks.
    QHash<QString, QString> flagsOfNoun;
    for (const DicEntry& entry : nounEntries)
        flagsOfNoun.insert(entry.word, entry.flags);
    const QSet<QString> framiNouns(flagsOfNoun.keyBegin(), flagsOfNoun.keyEnd());
    QList<DicEntry> likeLastPart;
    QSet<QString> forms = germanEnglishForms;
    for (auto it = trans.nouns.cbegin(); it != trans.nouns.cend(); ++it) {
        const QString& word = it.key();
        if (framiNouns.contains(word))
            continue;
        const QString part = lastNoun(word, framiNouns);
        const QString prefix = word.chopped(part.size());
        // A plural the part's rules do not give ("Hauptleute", not "Hauptmänner") means the
        // word does not inflect like the part.
        const bool inflectsLikePart = !part.isEmpty()
            && std::all_of(it->plurals.cbegin(), it->plurals.cend(), [&](const QString& plural) {
                   return plural.startsWith(prefix) && plural.size() > prefix.size()
                       && nounForms.contains(wordshape::capitalised(plural.mid(prefix.size())));
               });
        if (!inflectsLikePart) {
            insertAll(forms, caseForms(word, *it));
            continue;
        }
        const QString& partFlags = flagsOfNoun.value(part);
        likeLastPart.append({word,
            flagsAmong(partFlags, it->plurals.isEmpty() ? kGenitiveFlags : kInflectionFlags)});
    }
    insertAll(forms, *lowerCaseForms);
    insertAll(forms, *plainNounForms);
    const std::optional<QStringList> added = unmuncher.forms(compoundEntries + likeLastPart);
    if (!added)
        return std::nullopt;
    insertAll(forms, *added);

    const std::optional<QStringList> droppedForms = unmuncher.forms(droppedEntries);
    if (!droppedForms)
        return std::nullopt;
    QSet<QString> dropped(droppedForms->begin(), droppedForms->end());
    // The word list has no flags: its capitalised forms are judged as nouns alone, its
    // lower-case ones that the hunspell dictionary lacks are abbreviations without their dot.
    const QSet<QString> allNounForms = capitalisedAmong(forms);
    const CommonNoun wordListNouns(allNounForms, lowerCase, stems);
    for (QStringView line : QStringView(sources.wordList).split(u'\n')) {
        const QString form = line.trimmed().toString();
        if (form.isEmpty() || forms.contains(form) || dropped.contains(form))
            continue;
        const bool common = wordshape::isCapitalised(form) && !wordshape::isAbbreviation(form)
            && isCommonNoun(wordListNouns, form);
        (common ? forms : dropped).insert(form);
    }

    GameForms result{normalised(forms), {}};
    const QSet<QString> words(result.words.cbegin(), result.words.cend());
    for (const QString& word : normalised(dropped)) {
        if (!words.contains(word))
            result.dropped.append(word);
    }
    return result;
}
