// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/filepanelwidget.h"

#include "appearance/colours.h"
#include "appearance/twips.h"
#include "game/filepanels.h"
#include "game/gamereader.h"
#include "game/savecommands.h"
#include "model/murmex.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// This item data role holds a directory item's full path, so an item shown by its last name alone
// can still name its target.
constexpr int kPathRole = Qt::UserRole;

bool isSavePanel(int k)
{
    // Only kSavePanel makes the save panel. Every other k gives the load panel.
    return k == kSavePanel;
}

} // namespace

// The constructor builds all child widgets once and leaves the panel hidden; render later copies
// the model's state into them. Every player event runs through m_act, so the model change and the
// window's update happen as one action.
FilePanelWidget::FilePanelWidget(
    Murmex& murmex, Platform& platform, int k, Act act, QWidget* parent)
    : FrameWidget(isSavePanel(k) ? QStringLiteral("speichern") : QStringLiteral("laden"),
        colours::kFrame, parent)
    , m_murmex(murmex)
    , m_platform(platform)
    , m_k(k)
    , m_act(std::move(act))
{
    // The object name carries the panel index, for example laden_speichern_0 for k = 0.
    setObjectName(u"laden_speichern_" + QString::number(k));
    setGeometry(twips::rect(FilePanel::kLeft, FilePanel::kTop, 6975, 5055));
    // Light yellow window text is inherited by the child labels, such as the "Datei:" caption, and
    // shows against the frame colour.
    QPalette light = palette();
    light.setColor(QPalette::WindowText, colours::kLightYellow);
    setPalette(light);

    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("file_komplett"));
    m_path->setGeometry(twips::rect(240, 240, 6495, 375));
    m_path->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The label is selectable so the full path can be copied, and it cannot be edited.
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);

    buildLists();

    auto* caption = new QLabel(QStringLiteral("Datei:"), this);
    caption->setObjectName(QStringLiteral("dat"));
    caption->setGeometry(twips::rect(240, 3720, 495, 255));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Datei"));
    m_name->setGeometry(twips::rect(720, 3720, 6015, 285));
    // textEdited fires only on the player's typing, not on the setText in render. Copying the
    // model into the field therefore never writes back into the model.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_act([&] { m_murmex.laden_speichern[m_k].Datei.setText(text); });
    });

    auto* action = new QPushButton(
        isSavePanel(k) ? QStringLiteral("&speichern") : QStringLiteral("&laden"), this);
    action->setObjectName(isSavePanel(k) ? QStringLiteral("speichern") : QStringLiteral("laden"));
    action->setGeometry(twips::rect(240, 4200, 3135, 615));
    // m_k is checked on every click, and it decides between the save and load handlers.
    connect(action, &QPushButton::clicked, this, [this] {
        m_act([this] {
            if (isSavePanel(m_k))
                speichern_Click(m_murmex, m_platform);
            else
                laden_Click(m_murmex, m_platform);
        });
    });
    // Return in the name field does what the panel is there for.
    connect(m_name, &QLineEdit::returnPressed, action, &QPushButton::click);

    auto* cancel = new QPushButton(
        isSavePanel(k) ? QStringLiteral("&Abbruch") : QStringLiteral("Abbruch"), this);
    cancel->setObjectName(QStringLiteral("Abbruch"));
    cancel->setGeometry(twips::rect(3600, 4200, 3135, 615));
    connect(cancel, &QPushButton::clicked, this,
        [this] { m_act([&] { Abbruch_Click(m_murmex, m_k); }); });

    // The panel stays hidden until render finds it marked shown.
    setVisible(false);
}

void FilePanelWidget::buildLists()
{
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("Drive"));
    m_drive->setGeometry(twips::rect(240, 720, 3135, 315));
    m_drive->addItems(drives());
    // activated fires only on the player's choice, so the setCurrentText in render does not feed
    // back into the model.
    connect(m_drive, &QComboBox::activated, this, [this](int index) {
        m_act([&] { m_murmex.laden_speichern[m_k].Drive.setText(m_drive->itemText(index)); });
    });

    m_directories = new QTreeWidget(this);
    m_directories->setObjectName(QStringLiteral("Dir"));
    m_directories->setGeometry(twips::rect(240, 1200, 3135, 2340));
    m_directories->setHeaderHidden(true);
    m_directories->setRootIsDecorated(false);
    // The indentation is given in twips and converted, so it scales with the other measures.
    m_directories->setIndentation(twips::toPixels(150));
    // A click only refreshes the files; opening a directory moves there.
    connect(m_directories, &QTreeWidget::itemClicked, this,
        [this] { m_act([&] { Dir_Change(m_murmex, m_k); }); });
    // Activation comes from a double-click or Return. The item's stored path, not its shown name,
    // gives the directory to move to.
    connect(m_directories, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        m_act([&] { goToDirectory(m_murmex, m_k, item->data(0, kPathRole).toString()); });
    });

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File"));
    m_files->setGeometry(twips::rect(3480, 720, 3255, 2820));
    connect(m_files, &QListWidget::itemClicked, this,
        [this](const QListWidgetItem* item) { fileChosen(item); });
    // Both signals lead to fileChosen, so choosing a file with the keyboard counts as well as
    // clicking one.
    connect(m_files, &QListWidget::currentItemChanged, this,
        [this](const QListWidgetItem* item) { fileChosen(item); });
}

void FilePanelWidget::fileChosen(const QListWidgetItem* item)
{
    // m_filling blocks the currentItemChanged signals that clear and addItems emit while the list
    // is refilled, so a refill is never taken for a choice. A null item arrives when the list is
    // emptied.
    if (m_filling || !item)
        return;
    m_act([&] { File_Click(m_murmex, m_k, item->text()); });
}

// The directory's ancestors as open folders, one level deeper each, then its subdirectories.
void FilePanelWidget::fillDirectories(const QString& directory)
{
    m_directories->clear();
    QStringList chain;
    // The loop walks up with cdUp until it reaches the root, prepending each path. chain therefore
    // runs from the root down, for example /, /home, /home/a for /home/a.
    for (QDir dir(directory);; dir.cdUp()) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot())
            break;
    }
    const QStyle* style = QApplication::style();
    QTreeWidgetItem* parent = nullptr;
    for (const QString& path : chain) {
        // The root is shown by its whole path and every other directory by its last component.
        const QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
        // Each ancestor hangs under the one before it, so the depth grows by one level at each
        // step.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_directories);
        item->setText(0, name);
        item->setIcon(0, style->standardIcon(QStyle::SP_DirOpenIcon));
        item->setData(0, kPathRole, path);
        parent = item;
    }
    const QDir current(directory);
    // Only subdirectories are listed, without . and .., sorted by name ignoring case, and hung
    // under the directory itself.
    for (const QString& name :
        current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, name);
        item->setIcon(0, style->standardIcon(QStyle::SP_DirClosedIcon));
        item->setData(0, kPathRole, current.filePath(name));
    }
    m_directories->expandAll();
    // After the loops, parent is the directory's own item, which is made current.
    m_directories->setCurrentItem(parent);
}

void FilePanelWidget::fillFiles(const QStringList& files)
{
    // The flag must be set before clear, since clear already emits currentItemChanged.
    m_filling = true;
    m_files->clear();
    m_files->addItems(files);
    m_filling = false;
}

void FilePanelWidget::render()
{
    const FilePanel& panel = m_murmex.laden_speichern[m_k];
    // A hidden panel's lists are filled when it is shown, not at every event.
    if (!panel.shown) {
        hide();
        return;
    }
    m_path->setText(panel.file_komplett);
    m_path->setToolTip(panel.file_komplett);
    m_drive->setCurrentText(panel.Drive.text());
    // Each list is rebuilt only when its content changed. Otherwise every render would reset the
    // lists' selection and scroll position.
    if (m_shownDirectory != panel.Dir.text()) {
        m_shownDirectory = panel.Dir.text();
        fillDirectories(m_shownDirectory);
    }
    if (m_shownFiles != panel.File) {
        m_shownFiles = panel.File;
        fillFiles(m_shownFiles);
    }
    // The texts are compared first so that an unchanged field keeps its cursor position while the
    // player types.
    if (m_name->text() != panel.Datei.text())
        m_name->setText(panel.Datei.text());

    // The panel is raised, shown and focused only when it comes out of hiding. Later renders leave
    // the focus where the player put it.
    if (isHidden()) {
        raise();
        show();
        m_name->setFocus();
    }
}
