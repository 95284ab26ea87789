// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/toplistreport.h"

#include <QDialog>

class Clipboard;
class QLabel;
class QTableWidget;

// "Top-Liste prüfen": the true Top 20 with the player's finds marked, the player's other
// lines with why they are not among them, and the sums beside the true ones. Not modal;
// Escape closes it, Ctrl+C and its button copy it as text.
class TopListWindow : public QDialog
{
    Q_OBJECT

public:
    TopListWindow(Clipboard& clipboard, QWidget* mainWindow);

    void showReport(const TopListReport& report);

private:
    Clipboard& m_clipboard;
    TopListReport m_report;
    QTableWidget* m_best = nullptr;
    QLabel* m_othersCaption = nullptr;
    QTableWidget* m_others = nullptr;
    QLabel* m_sums = nullptr;
};
