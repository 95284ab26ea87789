// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"

#include "lexicon/wordform.h"
#include "model/murmex.h"
#include "platform/sequentialreader.h"
#include "platform/sequentialwriter.h"
#include "scoring/resultline.h"

#include <QDir>

namespace {

// Some hundred thousand words are a large personal list.
constexpr qint64 kLargestWordList = 16 * 1024 * 1024;

// The number a text box holds: its leading digits after any blanks, 0 when there are none.
int numberIn(const QString& text)
{
    // Leading blanks are trimmed first: " 12ab" gives "12" and so 12, while "ab" gives an empty
    // string, which toInt turns into 0.
    const QString digits = text.trimmed();
    qsizetype end = 0;
    while (end < digits.size() && digits.at(end).isDigit())
        ++end;
    return digits.left(end).toInt();
}

void removeEmptyFirstLine(ListBox& list)
{
    // Only a single empty line at the very top is removed; empty lines further down stay.
    if (!list.isEmpty() && list.line(0).isEmpty())
        list.removeItem(0);
}

} // namespace

QString wordListPath(const QString& dataDirectory)
{
    // Without a data directory the path is empty.
    if (dataDirectory.isEmpty())
        return {};
    return QDir(dataDirectory).filePath(QStringLiteral("mein_wörterbuch.txt"));
}

QStringList readWordList(const QString& path)
{
    // The file is opened with kLargestWordList as its limit; when open yields nothing, the list is
    // empty.
    std::optional<SequentialReader> file = SequentialReader::open(path, kLargestWordList);
    return file ? readWordList(*file) : QStringList();
}

QStringList readWordList(SequentialReader& file)
{
    QStringList words;
    // The first value is read before atEnd is asked, and a value that cannot be read becomes an
    // empty string, which load's removeEmptyFirstLine takes out when it stands first.
    do
        words.append(file.readValue().value_or(QString()));
    while (!file.atEnd());
    return words;
}

Woerterbuch::Woerterbuch(const Murmex& main)
    : m_main(main)
{
    // Text1 gets its starting value before Text1_Change is attached to it.
    Text1.setText(QStringLiteral("4"));
    Text1.setChangeHandler([this] { Text1_Change(); });
    Text2.setChangeHandler([this] { Text2_Change(); });
    Option1.setClickHandler([this](int index) { Option1_Click(index); });
    // Typing a new word clears the last note.
    newWord.setChangeHandler([this] { note.clear(); });
}

QString Woerterbuch::filePath() const
{
    return wordListPath(m_main.dataDirectory);
}

void Woerterbuch::Form_Load()
{
    // A missing or unreadable file is an empty word list.
    load(readWordList(filePath()));
}

void Woerterbuch::load(const QStringList& words)
{
    // loaded makes Command11_Click and gameLoadingPanelOpened read the file only the first time.
    loaded = true;
    command1Enabled = true;
    List2.clear();
    List2.addItems(words);
    removeEmptyFirstLine(List2);
    // The filter list mirrors the whole word list only while option 0 is selected.
    if (Option1.isSelected(0)) {
        copyWordListToFilter();
        removeEmptyFirstLine(List1);
    }
}

void Woerterbuch::Command11_Click()
{
    if (!loaded)
        Form_Load();
    visible = true;
}

void Woerterbuch::gameLoadingPanelOpened()
{
    if (!loaded)
        Form_Load();
    command1Enabled = true;
}

void Woerterbuch::Command1_Click()
{
    QStringList words;
    // Only result lines that resultline::read accepts give a word; any other line is skipped.
    for (const QString& line : m_main.Ergebnisliste.lines()) {
        // A blank's letter counts in capitals.
        if (const std::optional<Placement> move = resultline::read(line))
            words.append(move->word.toUpper());
    }
    List2.addItems(words);
    command1Enabled = false;
    removeEmptyFirstLine(List2);
    // The list is sorted, so equal words stand next to each other.
    List2.removeAdjacentDuplicates();
    List1.clear();
    if (Option1.isSelected(0))
        copyWordListToFilter();
    // command2Enabled marks unsaved changes; only a successful save clears it.
    command2Enabled = true;
}

void Woerterbuch::Command2_Click(MessageBoxes& messages)
{
    // Words that reached the file since it was loaded are merged in first, so that this save does
    // not drop them.
    takeWordsSavedMeanwhile();
    SequentialWriter writer;
    // Each word is written as one text value, in the list's order.
    for (const QString& word : List2.lines())
        writer.writeText(word);
    if (const WriteResult written = writer.saveTo(filePath()); !written) {
        // The words stay collected, so that saving can be tried again; the old file stays.
        messages.inform(QStringLiteral("Mein Wörterbuch"),
            u"Das Wörterbuch konnte nicht gespeichert werden: " + germanReason(written) + u"\n\n"
                + QDir::toNativeSeparators(filePath())
                + QStringLiteral("\n\nDie Wörter bleiben im Fenster erhalten."),
            MessageBoxes::Icon::Critical);
        return;
    }
    command2Enabled = false;
    visible = false;
}

void Woerterbuch::Command4_Click()
{
    visible = false;
}

void Woerterbuch::Option1_Click(int index)
{
    // An empty Text1 leaves the filter as it was.
    if (Text1.text().isEmpty())
        return;
    List1.clear();
    const int letters = numberIn(Text1.text());
    const QString& first = Text2.text();
    // A blank or single-space Text2 admits any first letter; otherwise a word's first character
    // must equal Text2 as a whole, so "B" with 4 letters and index 1 passes "BAUM" but not "BAUER"
    // or "HAUS".
    const bool anyFirstLetter = first.isEmpty() || first == u" ";
    QStringList passing;
    for (const QString& word : List2.lines()) {
        if (!anyFirstLetter && word.left(1) != first)
            continue;
        // Index 0 admits every word with a matching first letter and index 1 only words of exactly
        // that length; index 2 admits none.
        if (index == 0 || (index == 1 && word.size() == letters))
            passing.append(word);
    }
    List1.addItems(passing);
    removeEmptyFirstLine(List1);
}

void Woerterbuch::Text1_Change()
{
    List1.clear();
    const QString& text = Text1.text();
    if (text.isEmpty())
        return;
    const int letters = numberIn(text);
    // A count outside 2 to 15, such as "1" or "20", leaves the filter empty, as cleared above.
    if (letters >= 2 && letters <= 15 && text != u" ") {
        // "temp" first, so that "nur" is clicked afresh even when it is selected already.
        Option1.select(2);
        Option1.select(1);
    }
}

void Woerterbuch::Text2_Change()
{
    // Text2 is made upper case to match the list's words, which are in capitals.
    Text2.setText(Text2.text().toUpper());
    // As in Text1_Change, "temp" first, so that "alle" is clicked afresh.
    Option1.select(2);
    Option1.select(0);
}

void Woerterbuch::takeWordsSavedMeanwhile()
{
    QStringList meanwhile;
    // Empty lines, words already listed and words removed in this window are all left out.
    for (const QString& word : readWordList(filePath()))
        if (!word.isEmpty() && !List2.contains(word) && !m_removed.contains(word))
            meanwhile.append(word);
    // The file itself may hold a word twice, so it is taken only once.
    meanwhile.removeDuplicates();
    List2.addItems(meanwhile);
}

void Woerterbuch::copyWordListToFilter()
{
    List1.addItems(List2.lines());
}

void Woerterbuch::filterAgain()
{
    // Without a number of letters the filter shows nothing, as after Text1_Change.
    List1.clear();
    // Runs the filter for whichever of options 0 and 1 is selected; while option 2 is selected,
    // List1 stays empty.
    for (const int index : {0, 1})
        if (Option1.isSelected(index))
            Option1_Click(index);
}

void Woerterbuch::addWord()
{
    const QString typed = newWord.text().trimmed();
    const std::optional<QString> word = normalisedWordForm(typed);
    // A refused entry only sets the note; the list and the typed text stay as they were.
    if (!word) {
        note = u"„" + typed + u"“ ist kein Wort: nur 2 bis 15 Buchstaben A–Z, Ä, Ö, Ü oder ß.";
        return;
    }
    // Written as the file may have it, "Fuß" is the word "FUSS" too.
    for (const QString& listed : List2.lines())
        if (normalisedWordForm(listed) == word) {
            note = u"„" + *word + u"“ steht schon im Wörterbuch.";
            return;
        }
    List2.addItem(*word);
    // A word added back is no longer held out of takeWordsSavedMeanwhile's merge.
    m_removed.removeAll(*word);
    filterAgain();
    command2Enabled = true;
    newWord.setText({});
    // The new word becomes the selection, so it can be removed at once.
    selectedWord = *word;
    note = u"„" + *word + u"“ ist ins Wörterbuch aufgenommen.";
}

void Woerterbuch::removeSelectedWord()
{
    // An empty selection, or a word no longer listed, removes nothing and leaves the note as it
    // was.
    const int index = int(List2.lines().indexOf(selectedWord));
    if (selectedWord.isEmpty() || index < 0)
        return;
    List2.removeItem(index);
    // Remembered as removed, so that the next save does not bring it back from the file.
    m_removed.append(selectedWord);
    filterAgain();
    command2Enabled = true;
    note = u"„" + selectedWord + u"“ ist aus dem Wörterbuch entfernt.";
    selectedWord.clear();
}

void Woerterbuch::selectWord(const QString& word)
{
    // The word is not checked against the list here; removeSelectedWord does that.
    selectedWord = word;
}
