// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: every button and menu item with its caption and handler, in
// one table. Each is one action of the player, and the window renders itself after it.

#include "dictionary/woerterbuch.h"
#include "game/loadcommand.h"
#include "game/newgame.h"
#include "game/recordimport.h"
#include "game/savecommands.h"
#include "game/session.h"
#include "game/shutdown.h"
#include "game/trainingcommands.h"
#include "game/wordchecksetting.h"
#include "lists/candidatelist.h"
#include "lists/clipboardexport.h"
#include "lists/layword.h"
#include "lists/toplistreport.h"
#include "lists/zugvorschlaege.h"
#include "model/murmex.h"
#include "printing/hardcopy.h"
#include "record/recordcommands.h"
#include "tiles/bagcommands.h"
#include "tiles/turncommands.h"
#include "windows/hilfewindow.h"
#include "windows/infowindow.h"
#include "windows/mainwindow.h"
#include "windows/playersdialog.h"
#include "windows/recordwindow.h"
#include "windows/sidewindow.h"
#include "windows/toplistwindow.h"
#include "windows/woerterbuchwindow.h"
#include "windows/wordsearchwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <variant>

namespace {

// An item the table adds to its menu; the table's order is the menu's.
struct MenuItem
{
    // The menu the item is added to; popup items have no name and so get no object name.
    QMenu* menu = nullptr;
    const char* name = nullptr;
    QList<QKeySequence> shortcuts = {};
    // A check item shows this flag of the state.
    bool Murmex::*checked = nullptr;
    // An item that can be chosen only when this says so.
    std::function<bool()> available = {};
};

// Adds a separator to its menu at its place in the table.
struct Separator
{
    QMenu* menu = nullptr;
};

// One control with its caption and handler. The caption becomes the button's text or the action's
// text.
struct Command
{
    std::variant<QPushButton*, MenuItem, Separator> control;
    QString caption = {};
    // None: the control does nothing.
    std::function<void()> handler = {};
};

} // namespace

// The menu bar gets Spiel, Bearbeiten, Ansicht and ? in that order; buildZoomMenu fills Ansicht.
// The two popups belong to the window and are filled from the same table. Run after the build
// steps: the button members must already point at widgets.
void MainWindow::connectCommands()
{
    Murmex& m = m_murmex;
    Platform& platform = m_platform;
    QMenu* spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    buildZoomMenu(menuBar()->addMenu(QStringLiteral("&Ansicht")));
    QMenu* fragezeichen = menuBar()->addMenu(QStringLiteral("?"));
    m_popupWord = new QMenu(QStringLiteral("Popup-1"), this);
    m_popupWord->setObjectName(QStringLiteral("mnu_popup_1"));
    m_popupList = new QMenu(QStringLiteral("Popup-2"), this);
    m_popupList->setObjectName(QStringLiteral("mnu_popup_2"));

    // A button and its menu item do exactly the same.
    const auto neu = [&m, &platform] { neu_Click(m, platform); };
    const auto aufräumen = [&m] { Command1_Click(m); };
    const auto speichernUnter = [&m] { Command4_Click(m); };
    // Only a load that returns true tells the dictionary and renders its window again; a cancelled
    // or failed load leaves both as they were.
    const auto laden = [this, &m, &platform] {
        if (l_Command_Click(m, platform)) {
            m_woerterbuch.gameLoadingPanelOpened();
            renderDictionary();
        }
    };
    // The lexicon is fetched only when the record window asks for it. The zero-delay timer renders
    // after the current handler returns, not while the lexicon is being handed over.
    const auto recordWindow = [this]() -> RecordWindow& {
        return loadedSideWindow<RecordWindow>(
            this, m_murmex.record,
            [this]() -> const Lexicon& {
                const Lexicon& lexicon = m_session.lexicon();
                // Its first need may have brought the notice of a missing word list.
                QTimer::singleShot(0, this, [this] { render(); });
                return lexicon;
            },
            m_printer);
    };
    // The player finds the moves alone during a training, and only the training fixes them.
    const auto training = [&m] { return trainingRunning(m); };
    // Without a report, when topListReport returns nothing, no window is opened.
    const auto topListePruefen = [this, &m, &platform] {
        if (const std::optional<TopListReport> report
            = topListReport(m, platform, m_session.lexicon())) {
            auto& window = loadedSideWindow<TopListWindow>(this, platform.clipboard);
            window.showReport(*report);
            bringForward(window);
        }
    };
    // The window closes only when Command7_Click returns true.
    const auto ende = [this, &m, &platform] {
        if (Command7_Click(m, platform))
            close();
    };

    // The table's order is each menu's order. The three "Top-Liste prüfen" entries in Bearbeiten
    // and the two popups share one handler and one availability rule.
    const Command commands[] = {
        {MenuItem{spiel, "mnu_neu", {QKeySequence(Qt::CTRL | Qt::Key_N)}}, QStringLiteral("&Neu"),
            neu},
        {MenuItem{spiel, "mnu_speichern_kurz", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
            QStringLiteral("Speichern"), [&m, &platform] { saveShortcut_Click(m, platform); }},
        {MenuItem{spiel, "mnu_speichern", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
            QStringLiteral("&Spielstand speichern"), speichernUnter},
        {MenuItem{spiel, "mnu_laden", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
            QStringLiteral("&Spiel laden"), laden},
        {MenuItem{spiel, "mnu_importieren"}, QStringLiteral("Spielverlauf &importieren…"),
            [&m, &platform] { importRecord(m, platform); }},
        {Separator{spiel}},
        {MenuItem{spiel, "mnu_spieler"}, QStringLiteral("Spieler…"),
            [this, &m] {
                // Without an answer from askPlayers the players stay as they were.
                if (const std::optional<Players> players
                    = askPlayers(this, m.record.players(), seatingFixed(m)))
                    setPlayers(m, *players);
            }},
        {MenuItem{spiel, "mnu_tauschen", {}, nullptr,
             [&m, training] { return !gameOver(m) && !training(); }},
            QStringLiteral("Tauschen"), [&m, &platform] { tauschen_Click(m, platform); }},
        {MenuItem{spiel, "mnu_passen", {}, nullptr,
             [&m, training] { return !gameOver(m) && !training(); }},
            QStringLiteral("Passen"), [&m, &platform] { passen_Click(m, platform); }},
        {MenuItem{spiel, "mnu_spielende", {}, nullptr,
             [&m, training] { return canEndGame(m) && !training(); }},
            QStringLiteral("Spielende"), [&m, &platform] { spielende_Click(m, platform); }},
        {MenuItem{spiel, "mnu_training", {}, nullptr, [training] { return !training(); }},
            QStringLiteral("&Training"), [this] { startTrainingNow(); }},
        {MenuItem{spiel, "mnu_training_beenden", {}, nullptr, training},
            QStringLiteral("Training &beenden"), [this] { stopTrainingNow(); }},
        {MenuItem{spiel, "mnu_spielverlauf", {QKeySequence(Qt::Key_F7)}},
            QStringLiteral("Spielverlauf"), [recordWindow] { bringForward(recordWindow()); }},
        {MenuItem{spiel, "mnu_analysieren"}, QStringLiteral("Partie &analysieren"),
            [recordWindow] {
                RecordWindow& window = recordWindow();
                bringForward(window);
                window.analyse();
            }},
        {Separator{spiel}},
        {MenuItem{spiel, "mnu_optionen"}, QStringLiteral("Optionen"), [this] { showOptionen(); }},
        {Separator{spiel}},
        {MenuItem{spiel, "mnu_ende", {QKeySequence(Qt::CTRL | Qt::Key_Q)}}, QStringLiteral("Ende"),
            ende},

        {MenuItem{bearbeiten, "mnu_rueckgaengig", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, nullptr,
             [this] { return m_session.canUndo(); }},
            QStringLiteral("Rückgängig"), [this] { m_session.undo(); }},
        {MenuItem{bearbeiten, "mnu_wiederholen",
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
             nullptr, [this] { return m_session.canRedo(); }},
            QStringLiteral("Wiederholen"), [this] { m_session.redo(); }},
        {Separator{bearbeiten}},
        {MenuItem{bearbeiten, "mnu_aufräumen"}, QStringLiteral("Aufräumen"), aufräumen},
        {MenuItem{bearbeiten, "mnu_sos", {}, &Murmex::releaseChecked},
            QStringLiteral("Buchstabe vom Brett wieder lösen"), [&m] { mnu_sos_Click(m); }},
        {MenuItem{bearbeiten, "mnu_wörterprüfen", {}, &Murmex::checkWords},
            QStringLiteral("Wörter prüfen"),
            [&m, &platform] { mnu_woerterpruefen_Click(m, platform.messages); }},
        {MenuItem{bearbeiten, "mnu_zugvorschläge", {QKeySequence(Qt::Key_F5)}, nullptr,
             [training] { return !training(); }},
            QStringLiteral("Zugvorschläge"),
            [this, &m, &platform] { mnu_zugvorschläge_Click(m, platform, m_session.lexicon()); }},
        {MenuItem{bearbeiten, "mnu_wortsuche", {QKeySequence(Qt::Key_F6)}, nullptr,
             [training] { return !training(); }},
            QStringLiteral("Wortsuche"),
            [this, &platform] {
                bringForward(
                    loadedSideWindow<WordSearchWindow>(this, m_session, platform.clipboard));
            }},
        // During a training it would give the top away.
        {MenuItem{bearbeiten, "mnu_toplistepruefen", {QKeySequence(Qt::Key_F8)}, nullptr,
             [training] { return !training(); }},
            QStringLiteral("Top-Liste prüfen"), topListePruefen},

        {MenuItem{fragezeichen, "mnu_hilfe", {QKeySequence(Qt::Key_F1)}}, QStringLiteral("&Hilfe"),
            [this] { bringForward(loadedSideWindow<HilfeWindow>(this, m_printer)); }},
        {MenuItem{fragezeichen, "mnu_info"}, QStringLiteral("&Info"),
            [this] { bringForward(loadedSideWindow<InfoWindow>(this)); }},

        {MenuItem{m_popupWord}, QStringLiteral("Wort legen"),
            [&m, &platform] { mnu_wunsch_Click(m, platform); }},
        {MenuItem{m_popupWord}, QStringLiteral("Wort in die Zwischenablage"),
            [&m, &platform] { mnu_wort_Click(m, platform.clipboard); }},
        {MenuItem{m_popupWord}, QStringLiteral("Wort löschen"),
            [&m, &platform] { mnu_loeschen_Click(m, platform); }},
        {MenuItem{m_popupWord, nullptr, {}, nullptr, [training] { return !training(); }},
            QStringLiteral("Top-Liste prüfen"), topListePruefen},
        {MenuItem{m_popupList}, QStringLiteral("Top 5 in die Zwischenablage"),
            [&m, &platform] { mnu_top5_Click(m, platform.clipboard); }},
        {MenuItem{m_popupList}, QStringLiteral("Top 10 in die Zwischenablage"),
            [&m, &platform] { mnu_top10_Click(m, platform.clipboard); }},
        {MenuItem{m_popupList}, QStringLiteral("Top 20 in die Zwischenablage"),
            [&m, &platform] { mnu_top20_Click(m, platform.clipboard); }},
        {MenuItem{m_popupList}, QStringLiteral("alle in die Zwischenablege"),
            [&m, &platform] { mnu_alle_Click(m, platform.clipboard); }},
        {MenuItem{m_popupList}, QStringLiteral("Liste löschen"),
            [&m] { mnu_alles_öschen_Click(m); }},
        {MenuItem{m_popupList, nullptr, {}, nullptr, [training] { return !training(); }},
            QStringLiteral("Top-Liste prüfen"), topListePruefen},

        {m_neu, QStringLiteral("Neues Spiel"), neu},
        {m_command1, QStringLiteral("Aufräumen"), aufräumen},
        {m_command3, QStringLiteral("Buchstaben auf Brett fixieren"),
            [&m, &platform] { Command3_Click(m, platform); }},
        {m_command4, QStringLiteral("Spiel speichern unter"), speichernUnter},
        {m_command12, QStringLiteral("Spiel speichern"),
            [&m, &platform] { Command12_Click(m, platform); }},
        {m_lCommand, QStringLiteral("Spielstand laden"), laden},
        // "Liste bereinigen" has no action and nothing enables it.
        {m_command10, QStringLiteral("Liste bereinigen")},
        {m_command6, QStringLiteral("Wort in Top-Liste übernehmen"),
            [&m, &platform] { Command6_Click(m, platform); }},
        {m_command5, QStringLiteral("Spielsituation legen"), [&m] { Command5_Click(m); }},
        {m_command8, QStringLiteral("Hardcopy"), [&platform] { Command8_Click(platform); }},
        {m_command11, QStringLiteral("Mein Wörterbuch"),
            [this] {
                m_woerterbuch.Command11_Click();
                bringForward(renderDictionary());
            }},
        {m_command2, QStringLiteral("Säckchen zeigen"),
            [&m, &platform] { Command2_Click(m, platform); }},
        {m_command9, QStringLiteral("Buchstaben ziehen"),
            [&m, &platform] { Command9_Click(m, platform); }},
        {m_command7, QStringLiteral("Ende"), ende},
    };

    // The handler is copied into run because this table is local and ends with the function, while
    // the connections outlive it. With this as the context, the connections end with the window.
    for (const Command& command : commands) {
        const auto run = [this, handler = command.handler] { act(handler); };
        // A button always gets its caption; one without a handler, such as Command10, is left
        // unconnected.
        if (auto* const* button = std::get_if<QPushButton*>(&command.control)) {
            (*button)->setText(command.caption);
            if (command.handler)
                connect(*button, &QPushButton::clicked, this, run);
        } else if (const auto* item = std::get_if<MenuItem>(&command.control)) {
            // The action is added to its menu in table order, and the menu holds it.
            QAction* action = item->menu->addAction(command.caption);
            if (item->name)
                action->setObjectName(QString::fromUtf8(item->name));
            action->setShortcuts(item->shortcuts);
            // A checkable action toggles itself on trigger, but the next render sets it again from
            // its flag, so the state decides what it shows.
            if (item->checked) {
                action->setCheckable(true);
                m_checkItems.push_back({action, item->checked});
            }
            // An availability rule is not checked at click time; render uses it to enable or
            // disable the action.
            if (item->available)
                m_passingItems.push_back({action, item->available});
            if (command.handler)
                connect(action, &QAction::triggered, this, run);
        } else {
            // Anything that is neither a button nor a menu item is a separator.
            std::get<Separator>(command.control).menu->addSeparator();
        }
    }
}

// loadedSideWindow gives the dictionary window, which is made on first use. It follows the word
// list and is rendered before it is returned, so a caller can bring it forward already current.
WoerterbuchWindow& MainWindow::renderDictionary()
{
    auto& window = loadedSideWindow<WoerterbuchWindow>(this, m_woerterbuch);
    followWordList(window);
    window.render();
    return window;
}
