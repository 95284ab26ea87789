// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysisrows.h"
#include "platform/qt/qtmessageboxes.h"
#include "record/gamerecord.h"
#include "record/recordreplay.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <optional>

class Printer;
class QChart;
class QChartView;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class Lexicon;
class ReplayBoardWidget;

// "Spielverlauf" (F7): the players' totals, a row per entry of the record, the board after the
// chosen entry and a chart of the totals. It only reads the record: choosing an entry replays
// the record's own board here and leaves the game as it is. "Partie analysieren" adds the
// analysis of each turn, the players' sums and the best moves of the chosen turn.
class RecordWindow : public QDialog
{
    Q_OBJECT

public:
    // The lexicon is asked for only when the game is analysed.
    using LexiconSource = std::function<const Lexicon&()>;

    RecordWindow(
        const GameRecord& record, LexiconSource lexicon, Printer& printer, QWidget* mainWindow);
    ~RecordWindow() override;

    // Shows the record as it is now, once the event has been shown; the main window calls it
    // after each event.
    void render();
    // The entry whose board is shown; nothing for the current state.
    std::optional<qsizetype> chosenEntry() const;
    // Nothing returns to the current state.
    void choose(std::optional<qsizetype> entry);
    // Analyses the record as it is now on a worker thread; the window keeps answering and shows
    // the result when it is done, unless the record has changed by then.
    void analyse();
    bool analysing() const { return m_worker != nullptr; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void showChosen();
    void buildChart();
    void showAnalysis();
    // One entry on or back, from the current state back to the last entry.
    void step(int by);

    const GameRecord& m_record;
    LexiconSource m_lexicon;
    Printer& m_printer;
    QtMessageBoxes m_messages;
    // The record as the window shows it, so that an unchanged record is not laid out again.
    std::optional<GameRecord> m_shown;
    std::optional<RecordReplay> m_replay;
    // The analysis of the record as it was analysed; dropped once the record differs.
    struct Analysis
    {
        GameRecord record;
        analysisrows::Outcome outcome;
    };
    std::optional<Analysis> m_analysis;
    QThread* m_worker = nullptr;
    QPushButton* m_analyseButton = nullptr;
    QWidget* m_progress = nullptr; // shown once an analysis takes long enough to be noticed
    QTimer m_progressLater;
    QLabel* m_totals = nullptr;
    QTableWidget* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_caption = nullptr;
    QListWidget* m_bestMoves = nullptr;
    ReplayBoardWidget* m_board = nullptr;
    QChartView* m_chartView = nullptr;
    // A changed record is laid out once the main window has shown the change: the player
    // looks there first, and a burst of changes costs one layout.
    QTimer m_layoutLater;
};
