// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/boardgeometry.h"
#include "model/cell.h"
#include "model/filepanel.h"
#include "model/option.h"
#include "model/tileset.h"
#include "model/training.h"
#include "platform/listbox.h"
#include "platform/optionbuttons.h"
#include "platform/textbox.h"
#include "record/gamerecord.h"

#include <QString>

#include <array>
#include <optional>

// The state of the main window: every cell, list, text box and flag that the handlers read
// and write. The windows only show it.
struct Murmex
{
    Murmex();
    Murmex(const Murmex&) = delete;
    Murmex& operator=(const Murmex&) = delete;

    // The word lists of the move, protokoll(0)..protokoll(7).
    void clearWordLists();
    // Top_5, Top_10 and Top_20.
    void clearTops();

    std::array<Cell, board::kSquareCount + 1> a; // board squares 1..225; a[0] is never used
    std::array<Cell, tiles::kRackSlots> bb; // rack ("Bänkchen")
    std::array<Cell, tiles::kTileCount + 1> s; // bag ("Säckchen"); s[n] is the home of tile n
    std::array<Cell, tiles::kTileCount + 1> o; // original tiles; o[0] holds the pointer icon

    std::array<int, board::kSquareCount + 1> letterFactor{};
    std::array<int, board::kSquareCount + 1> wordFactor{};

    ListBox gelegt{ListBox::Order::Sorted};
    std::array<ListBox, 8> protokoll;
    ListBox Ergebnisliste{ListBox::Order::Sorted};
    ListBox ergebnis_sortiert;

    TextBox punkte;
    TextBox Top_5;
    TextBox Top_10;
    TextBox Top_20;
    TextBox Text2; // the state string of the cell under the mouse
    // The dialog "Blanko-Ersatz": nr the chosen letter and its two-digit place in the blank
    // alphabet, Text4 the answer in lower case ("_" for none).
    TextBox nr;
    TextBox Text4;

    QString title;

    // The bag frame is shown exactly while bagHidden is False, in place of the points frame.
    bool bagHidden = true;
    bool situationAllowed = false;
    bool boardSaved = true;
    QString focusArea;
    int dragSourceSquare = 0;
    int dropSquare = 0;
    int selectedEntry = -1;
    // Counts the games begun or loaded in this run; a new one starts a fresh undo history.
    int gamesBegun = 0;

    bool spielsituationShown = false;
    // "Buchstaben ziehen" is shown in place of "Säckchen zeigen".
    bool drawButtonShown = false;
    bool quickSaveEnabled = false;
    bool releaseChecked = false; // the menu item "Buchstabe vom Brett wieder lösen"
    bool checkWords = true; // the menu item "Wörter prüfen"
    // "Zugvorschläge: jedes Wort nur einmal" of the options window, kept beside its file.
    bool suggestEachWordOnce = false;
    // The time of a training turn, kept beside the options file too.
    int trainingSeconds = kDefaultTrainingSeconds;
    // The windows' size in per cent, kept beside it as well; unset until the player chose one,
    // so that the window picks the largest that fits the screen.
    std::optional<int> zoomPercent;
    // "Training" of menu "Spiel", while one is under way.
    std::optional<Training> training;

    // The option values live only here, in the option buttons of the options window.
    OptionButtons Option1{{2, 2, 2, 2, 2, 2},
        {option::kAllWords, option::kAskBeforeFixingSituation, option::kPlayWithOthers,
            option::kClearListsOnFixing, option::kAskBeforeSaving, option::kHiddenNo}};

    // The turns played so far and who plays them.
    GameRecord record;
    // The tiles put back from the rack into the bag since the last turn, by tile number: what
    // "Tauschen" exchanges.
    QList<int> putBack;
    // The tiles drawn onto the rack after the turn's move began (a tile laid or put back): the
    // move was not played from them.
    QList<int> drawnInTurn;

    // The panels "speichern" and "laden".
    std::array<FilePanel, 2> laden_speichern;

    QString dataDirectory;
    // The file the game was loaded from or last saved to, by its full path; empty for a game
    // that has none yet. Every save of a named game goes there, wherever the panels point.
    QString gameFile;
};
