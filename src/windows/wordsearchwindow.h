// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lexicon/wordsearchform.h"

#include <QDialog>

class Clipboard;
class QLabel;
class QLineEdit;
class QListWidget;
class Session;

// "Wortsuche": the letters and the pattern the player types, the known words that fit them
// and the line under the list. Closing only hides it, so the typed text stays.
class WordSearchWindow : public QDialog
{
    Q_OBJECT

public:
    WordSearchWindow(Session& session, Clipboard& clipboard, QWidget* mainWindow);

protected:
    // Shown again, it searches with the player's own words as they are now.
    void showEvent(QShowEvent* event) override;

private:
    void render();

    Session& m_session;
    Clipboard& m_clipboard;
    WordSearchForm m_form;
    QLineEdit* m_letters = nullptr;
    QLineEdit* m_pattern = nullptr;
    QListWidget* m_words = nullptr;
    QLabel* m_status = nullptr;
};
