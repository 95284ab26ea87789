// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/woerterbuch.h"
#include "platform/qt/qtmessageboxes.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Mein Wörterbuch": shows the dictionary's state and passes the player's events in. Closing
// the window only hides it.
class WoerterbuchWindow : public QDialog
{
    Q_OBJECT

public:
    WoerterbuchWindow(Woerterbuch& state, QWidget* mainWindow);

    void render();

    // Closing by the window's button or Escape is "Ende".
    void reject() override;

Q_SIGNALS:
    // The player's own words changed; the main window's word check takes them at once.
    void wordListChanged();

private:
    void buildFilterFrame();
    void buildWordEntry();
    QPushButton* addButton(const char* name, const QString& caption, const QRect& geometry);

    Woerterbuch& m_state;
    QtMessageBoxes m_messages;
    QListWidget* m_list1 = nullptr;
    QListWidget* m_list2 = nullptr;
    std::array<QRadioButton*, 2> m_option1{};
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QLineEdit* m_newWord = nullptr;
    QPushButton* m_add = nullptr; // "Hinzufügen"
    QPushButton* m_remove = nullptr; // "Entfernen"
    QLabel* m_note = nullptr;
};
