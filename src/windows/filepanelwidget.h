// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/framewidget.h"

#include <QStringList>

#include <functional>

struct Murmex;
struct Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;

// The panel "speichern" (k = 0) or "laden" (k = 1) over the board: the path label, drive,
// directory and file lists, the name field and the two buttons. It passes the player's
// events to the panel's handlers through act, the main window's way of running a player's
// action and showing its outcome.
class FilePanelWidget : public FrameWidget
{
public:
    using Act = std::function<void(const std::function<void()>& action)>;

    FilePanelWidget(Murmex& murmex, Platform& platform, int k, Act act, QWidget* parent);

    void render();

private:
    void buildLists();
    void fillDirectories(const QString& directory);
    void fillFiles(const QStringList& files);
    void fileChosen(const QListWidgetItem* item);

    Murmex& m_murmex;
    Platform& m_platform;
    int m_k;
    Act m_act;

    QLabel* m_path = nullptr;
    QComboBox* m_drive = nullptr;
    QTreeWidget* m_directories = nullptr;
    QListWidget* m_files = nullptr;
    QLineEdit* m_name = nullptr;
    QString m_shownDirectory;
    QStringList m_shownFiles;
    bool m_filling = false;
};
