// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/twips.h"
#include "model/boardgeometry.h"
#include "model/tileset.h"
#include "platform/clockseededrandom.h"
#include "platform/platform.h"
#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtfiledialog.h"
#include "platform/qt/qtmessageboxes.h"
#include "platform/qt/qtprinter.h"
#include "platform/qt/qtsound.h"
#include "platform/systemclock.h"
#include "tiles/cellref.h"
#include "windows/blankoersatzdialog.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <utility>
#include <vector>

struct Murmex;
class CellWidget;
class FilePanelWidget;
class FrameWidget;
class OptionenWindow;
class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class ResultListWidget;
class Session;
class Woerterbuch;
class WoerterbuchWindow;
class ZoomKeeper;

// The main window "Murmex": board, rack, bag, points and the commands around them. It passes
// the player's events to the session and the handlers and then renders itself from the state.
// Made, it starts the session with its desktop services.
class MainWindow : public QMainWindow
{
public:
    explicit MainWindow(Session& session);

    // Shows the state; the window calls it after each event.
    void render();
    // A game file named on the command line, loaded once the window is up.
    void loadAtStart(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A size given by hand takes the largest zoom that fits.
    void resizeEvent(QResizeEvent* event) override;

private:
    // A player action through the session, then shown.
    void act(const std::function<void()>& action);
    // A key for the typing cursor; false when it is not one.
    bool typeKey(const QKeyEvent* event);
    void buildFilePanels();
    void buildBoard(QWidget* parent);
    void buildPointsFrame(QWidget* parent);
    void buildBagFrame(QWidget* parent);
    void buildRack(QWidget* parent);
    void buildCommands(QWidget* parent);
    void connectCommands();
    void connectLists();
    void connectTiles();
    void followWordList(WoerterbuchWindow& window);
    void renderWordCheck();
    void buildLexiconNotice(QWidget* parent);
    // After the word check, which may have needed the lexicon first.
    void renderLexiconNotice();
    void showOptionen();
    void buildZoomMenu(QMenu* ansicht);
    // The zoom kept, or at the first start the largest that fits the screen.
    void startZoom();
    // A step chosen in menu "Ansicht" or by its keys, kept for the next start.
    void chooseZoom(int percent);
    // Scales every window to the state's step; the main window grows or shrinks with it
    // unless the window system holds its size.
    void applyZoom(bool fitWindow);
    // The page at a step, and about the window around it.
    QSize pageSizeAt(int percent) const;
    QSize windowSizeAt(int percent) const;
    // The room the screen gives a window.
    QSize screenSpace() const;
    void buildTrainingPanel(QWidget* parent);
    void renderTraining();
    // The times of a training are those of the steady clock.
    void startTrainingNow();
    void stopTrainingNow();
    // The dictionary's window, made on first use, showing its state.
    WoerterbuchWindow& renderDictionary();
    CellWidget* cellWidget(CellRef cell) const;
    // The caption comes with the button's command.
    QPushButton* addButton(QWidget* parent, const char* name, const QRect& geometry);
    QLineEdit* addTextBox(QWidget* parent, const char* name, const QRect& geometry);

    Session& m_session;
    Murmex& m_murmex;
    Woerterbuch& m_woerterbuch;

    QtSound m_sound;
    QtMessageBoxes m_messages;
    BlankoersatzOnDemand m_blankDialog;
    QtClipboard m_clipboard;
    QtPrinter m_printer;
    SystemClock m_clock;
    ClockSeededRandom m_random;
    QtFileDialog m_fileDialog;
    Platform m_platform;

    std::array<CellWidget*, board::kSquareCount + 1> m_squares{};
    std::array<CellWidget*, tiles::kRackSlots> m_rack{};
    std::array<CellWidget*, tiles::kTileCount + 1> m_bag{};
    FrameWidget* m_bagFrame = nullptr;
    FrameWidget* m_pointsFrame = nullptr;
    QLabel* m_spielsituation = nullptr;
    QLabel* m_atTurn = nullptr; // "Am Zug: Anna"
    QLabel* m_unseen = nullptr; // "Noch im Spiel: …"
    QPushButton* m_neu = nullptr; // "Neues Spiel"
    QPushButton* m_command1 = nullptr; // "Aufräumen"
    QPushButton* m_command2 = nullptr; // "Säckchen zeigen" / "Säckchen verbergen"
    QPushButton* m_command3 = nullptr; // "Buchstaben auf Brett fixieren"
    QPushButton* m_command4 = nullptr; // "Spiel speichern unter"
    QPushButton* m_command5 = nullptr; // "Spielsituation legen"
    QPushButton* m_command6 = nullptr; // "Wort in Top-Liste übernehmen"
    QPushButton* m_command7 = nullptr; // "Ende"
    QPushButton* m_command8 = nullptr; // "Hardcopy"
    QPushButton* m_command9 = nullptr; // "Buchstaben ziehen", in the place of Command2
    QPushButton* m_command10 = nullptr; // "Liste bereinigen", never enabled
    QPushButton* m_command11 = nullptr; // "Mein Wörterbuch"
    QPushButton* m_command12 = nullptr; // "Spiel speichern", under the last name
    QPushButton* m_lCommand = nullptr; // "Spielstand laden"
    QLineEdit* m_punkte = nullptr;
    QLineEdit* m_top5 = nullptr;
    QLineEdit* m_top10 = nullptr;
    QLineEdit* m_top20 = nullptr;
    QLineEdit* m_text2 = nullptr; // the state string of the cell under the mouse
    ResultListWidget* m_ergebnisSortiert = nullptr;
    QStringList m_shownResults;
    QMenu* m_popupWord = nullptr; // "Popup-1", on a word of the result list
    QMenu* m_popupList = nullptr; // "Popup-2", on the result list as a whole
    // The check items of the menus and the flag each one shows.
    std::vector<std::pair<QAction*, bool Murmex::*>> m_checkItems;
    // The menu items that can be chosen only now and then, and when.
    std::vector<std::pair<QAction*, std::function<bool()>>> m_passingItems;
    QLabel* m_unknownWords = nullptr;
    QLabel* m_lexiconNotice = nullptr; // the word list could not be read
    QPushButton* m_lexiconNoticeOk = nullptr;
    OptionenWindow* m_optionen = nullptr;
    QWidget* m_trainingPanel = nullptr; // in the place of "Noch im Spiel" during a training
    QProgressBar* m_trainingClock = nullptr;
    QPushButton* m_aufloesen = nullptr; // "Auflösen"
    QLabel* m_trainingTurn = nullptr; // the score and the last turn resolved
    QTimer m_trainingTimer;
    QElapsedTimer m_steadyClock;
    std::array<FilePanelWidget*, 2> m_panels{};

    // The layout's size at 100 %.
    static constexpr QSize kPageSize{twips::toPixels(11600), twips::toPixels(10335)};
    QWidget* m_page = nullptr; // what a zoom scales, in the scroll area
    ZoomKeeper* m_zoom = nullptr;
    QActionGroup* m_zoomSteps = nullptr; // "100 %" … "200 %"
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    // The size the window asked for last: a resize to any other was made by hand.
    QSize m_requestedSize;
};
