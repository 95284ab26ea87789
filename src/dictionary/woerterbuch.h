// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/listbox.h"
#include "platform/messageboxes.h"
#include "platform/optionbuttons.h"
#include "platform/textbox.h"

#include <QString>
#include <QStringList>

struct Murmex;
class SequentialReader;

// The personal word list "mein_wörterbuch.txt" in the data directory; empty without one.
QString wordListPath(const QString& dataDirectory);
// Its words as they stand in the file; none when it is missing or unreadable.
QStringList readWordList(const QString& path);
// The words of a word-list file, however it was read.
QStringList readWordList(SequentialReader& file);

// The window "Mein Wörterbuch": the personal word list, the words of the result list that can
// be collected into it and the filter by number of letters and first letter. The widget only
// shows this state and passes the player's events in.
class Woerterbuch
{
public:
    explicit Woerterbuch(const Murmex& main);
    Woerterbuch(const Woerterbuch&) = delete;
    Woerterbuch& operator=(const Woerterbuch&) = delete;

    // The word list's file in the data directory; empty when there is no data directory.
    QString filePath() const;

    // Reads the word list; the window is loaded.
    void Form_Load();
    // Loads the window with the words of a word-list file.
    void load(const QStringList& words);
    // "Mein Wörterbuch" of the main window: loaded on first use, then shown.
    void Command11_Click();
    // Opening the game-loading panel lets the words of the next game be collected again; the
    // window is loaded, not shown, if it was not loaded yet.
    void gameLoadingPanelOpened();
    void Command1_Click();
    void Command2_Click(MessageBoxes& messages);
    void Command4_Click();
    void Option1_Click(int index);
    void Text1_Change();
    void Text2_Change();
    // "Hinzufügen": the word typed in newWord joins the list in the lexicon's form; note says
    // what became of it. A form that cannot be a word, or a word the list has already, leaves
    // the list as it was.
    void addWord();
    // "Entfernen": the selected word leaves the list.
    void removeSelectedWord();
    // A click on a word of either list; an empty word selects none.
    void selectWord(const QString& word);
    bool canAdd() const { return !newWord.text().trimmed().isEmpty(); }
    bool canRemove() const { return !selectedWord.isEmpty(); }

    ListBox List1{ListBox::Order::Sorted}; // the words that pass the filter
    ListBox List2{ListBox::Order::Sorted}; // the whole word list
    // 0 "alle Wörter", 1 "nur"; 2 "temp" is never shown, the code selects it to clear List1.
    OptionButtons Option1{{3}, {0}};
    TextBox Text1; // number of letters
    TextBox Text2; // first letter
    TextBox newWord; // the word "Hinzufügen" adds
    QString selectedWord; // the word "Entfernen" removes; empty for none
    QString note; // what the last "Hinzufügen" or "Entfernen" did, until the next word is typed
    bool command1Enabled = true; // "gelegte Wörter aufnehmen"
    bool command2Enabled = false; // "Wörterbuch speichern / Ende"
    bool visible = false;
    // Form_Load has run; the window keeps its lists until the program ends.
    bool loaded = false;

private:
    // Another copy of the program may have saved words to the file since this one read it.
    void takeWordsSavedMeanwhile();
    void copyWordListToFilter();
    // The left list again under the filter selected now.
    void filterAgain();

    const Murmex& m_main;
    // Removed from the list in this run; the file still holds them until the list is saved.
    QStringList m_removed;
};
