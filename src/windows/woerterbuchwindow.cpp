// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/woerterbuchwindow.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"
#include "windows/framewidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Mirrors a ListBox into the view: items are rebuilt only when some line differs, then the
// selected word, if it is there, becomes current and is scrolled into view; otherwise nothing
// stays selected.
void showLines(QListWidget* view, const ListBox& list, const QString& selected)
{
    // Rebuilding or selecting here is no click of the player's.
    const QSignalBlocker quiet(view);
    // Comparing first leaves the items and scroll position alone when the lines are unchanged, as
    // they mostly are, since render runs after every event of the window.
    bool same = view->count() == list.count();
    for (int i = 0; same && i < list.count(); ++i)
        same = view->item(i)->text() == list.line(i);
    if (!same) {
        view->clear();
        view->addItems(list.lines());
    }
    // Only a whole-line exact match selects; an empty word, or one in neither list, clears the
    // selection of this view.
    const QList<QListWidgetItem*> found = view->findItems(selected, Qt::MatchExactly);
    if (selected.isEmpty() || found.isEmpty()) {
        view->clearSelection();
        return;
    }
    // With signals blocked, this selection does not come back through itemSelectionChanged into
    // selectWord.
    view->setCurrentItem(found.front());
    view->scrollToItem(found.front());
}

// Typing goes on where it was, also when the handler changed the text (upper case).
void showText(QLineEdit* box, const TextBox& text)
{
    // Equal text leaves the box untouched, so cursor and selection survive the render that follows
    // each keystroke.
    if (box->text() == text.text())
        return;
    // The cursor keeps its old index in the new text, so a change of case alone does not move it.
    const int cursor = box->cursorPosition();
    box->setText(text.text());
    box->setCursorPosition(cursor);
}

// A named single-selection list in fixed pitch at an absolute position; the window has no layout,
// and every geometry is given in twips.
QListWidget* addList(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setFont(fonts::fixedPitch(10));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

// Builds the fixed-size window from absolute positions; each control passes its event to m_state,
// then render copies the whole state back into all controls.
WoerterbuchWindow::WoerterbuchWindow(Woerterbuch& state, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_messages(this)
{
    setObjectName(QStringLiteral("Wörterbuch"));
    setWindowTitle(QStringLiteral("Mein Wörterbuch"));
    setFixedSize(twips::size(8400, 6600));
    setFont(fonts::general(10));
    palettes::setColours(this, colours::kWindow);

    m_list1 = addList(this, "List1", twips::rect(120, 120, 2520, 6360));
    buildFilterFrame();
    m_list2 = addList(this, "List2", twips::rect(2760, 1920, 2280, 4560));

    m_command1 = addButton(
        "Command1", QStringLiteral("gelegte Wörter aufnehmen"), twips::rect(5160, 1920, 3120, 450));
    m_command2 = addButton("Command2", QStringLiteral("Wörterbuch speichern / Ende"),
        twips::rect(5160, 2490, 3120, 450));
    buildWordEntry();
    QPushButton* command4
        = addButton("Command4", QStringLiteral("Ende"), twips::rect(5160, 6030, 3120, 450));
    // Taking in the played words changes the player's words, so this emits wordListChanged; saving
    // and Ende below do not.
    connect(m_command1, &QPushButton::clicked, this, [this] {
        m_state.Command1_Click();
        render();
        Q_EMIT wordListChanged();
    });
    connect(m_command2, &QPushButton::clicked, this, [this] {
        // Saving may have to tell the player something; m_messages, parented to this window, shows
        // those boxes.
        m_state.Command2_Click(m_messages);
        render();
    });
    connect(command4, &QPushButton::clicked, this, [this] {
        m_state.Command4_Click();
        render();
    });

    // Both lists feed one selected word, an empty selection passing an empty string; because
    // showLines blocks signals, only the player's own clicks arrive here.
    for (QListWidget* list : {m_list1, m_list2})
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            m_state.selectWord(selected.isEmpty() ? QString() : selected.front()->text());
            render();
        });

    // The first render fills every control and sets the window's visibility from m_state.visible
    // before it is ever shown by the caller.
    render();
}

// Typing a word to add, and adding or removing one; the label says what became of it.
void WoerterbuchWindow::buildWordEntry()
{
    auto* caption = new QLabel(QStringLiteral("Neues Wort:"), this);
    caption->setObjectName(QStringLiteral("Label4"));
    caption->setGeometry(twips::rect(5160, 3090, 3120, 300));
    palettes::setColours(caption, colours::kWindow);

    m_newWord = new QLineEdit(this);
    m_newWord->setObjectName(QStringLiteral("Text3"));
    m_newWord->setGeometry(twips::rect(5160, 3390, 3120, 390));
    // textEdited fires only for the player's typing, not for setText in showText, so render
    // writing the text back does not loop into the state.
    connect(m_newWord, &QLineEdit::textEdited, this, [this](const QString& typed) {
        m_state.newWord.setText(typed);
        render();
    });

    m_add = addButton("Command3", QStringLiteral("Hinzufügen"), twips::rect(5160, 3870, 3120, 450));
    m_remove
        = addButton("Command5", QStringLiteral("Entfernen"), twips::rect(5160, 4410, 3120, 450));
    // Adding may change the player's words, so it emits wordListChanged; the button and Return in
    // the box share this one action.
    const auto add = [this] {
        m_state.addWord();
        render();
        Q_EMIT wordListChanged();
    };
    connect(m_add, &QPushButton::clicked, this, add);
    connect(m_newWord, &QLineEdit::returnPressed, this, add);
    // Removing works on the word selected in either list, and like adding tells the main window at
    // once.
    connect(m_remove, &QPushButton::clicked, this, [this] {
        m_state.removeSelectedWord();
        render();
        Q_EMIT wordListChanged();
    });

    // The note may run over several lines, so it wraps inside its fixed rectangle, from the top
    // left.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("Label3"));
    m_note->setGeometry(twips::rect(5160, 4950, 3120, 1020));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    palettes::setColours(m_note, colours::kWindow);
}

// Builds the green frame holding the two Option1 buttons, the two text boxes and their labels;
// positions of the children are relative to the frame.
void WoerterbuchWindow::buildFilterFrame()
{
    auto* frame = new FrameWidget({}, colours::kFrame, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips::rect(2760, 60, 5520, 1740));

    const struct
    {
        QString caption;
        QRect geometry;
    } options[] = {
        {QStringLiteral("alle Wörter"), twips::rect(180, 180, 2400, 360)},
        {QStringLiteral("nur"), twips::rect(180, 660, 840, 360)},
    };
    // The loop runs over the two slots of m_option1, so options must hold at least as many
    // entries.
    for (int index = 0; index < int(m_option1.size()); ++index) {
        auto* option = new QRadioButton(options[index].caption, frame);
        option->setObjectName(u"Option1_" + QString::number(index));
        option->setGeometry(options[index].geometry);
        // The state decides which option is selected.
        option->setAutoExclusive(false);
        // A button fills its background in the button colour, the frame's green is wanted.
        option->setBackgroundRole(QPalette::Window);
        palettes::setColours(option, colours::kFrame);
        // A click only selects in the state; render then sets the check of every option from
        // m_state.Option1, which also unchecks the other.
        connect(option, &QRadioButton::clicked, this, [this, index] {
            m_state.Option1.select(index);
            render();
        });
        m_option1[index] = option;
    }

    // Each box is tied to its Woerterbuch member by a pointer to member, so one lambda serves both
    // Text1 and Text2.
    const auto addTextBox
        = [this, frame](const char* name, const QRect& geometry, TextBox Woerterbuch::*text) {
              auto* box = new QLineEdit(frame);
              box->setObjectName(QString::fromLatin1(name));
              box->setGeometry(geometry);
              box->setAlignment(Qt::AlignCenter);
              connect(box, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
                  (m_state.*text).setText(typed);
                  render();
              });
              return box;
          };
    m_text1 = addTextBox("Text1", twips::rect(1080, 645, 600, 390), &Woerterbuch::Text1);
    m_text2 = addTextBox("Text2", twips::rect(1920, 1155, 600, 390), &Woerterbuch::Text2);

    const struct
    {
        const char* name;
        QString caption;
        QRect geometry;
    } labels[] = {
        {"Label1", QStringLiteral("Buchstaben"), twips::rect(1800, 660, 2400, 360)},
        {"Label2", QStringLiteral("beginnend mit"), twips::rect(420, 1170, 1440, 360)},
    };
    for (const auto& entry : labels) {
        auto* label = new QLabel(entry.caption, frame);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(entry.geometry);
        palettes::setColours(label, colours::kFrame);
    }
}

QPushButton* WoerterbuchWindow::addButton(
    const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // With autoDefault off no button becomes the default, so Return in a line edit does not press
    // one; the word box handles returnPressed itself.
    button->setAutoDefault(false);
    return button;
}

// Instead of closing, the window's button and Escape run Command4_Click; render then hides the
// window when the state says so.
void WoerterbuchWindow::reject()
{
    m_state.Command4_Click();
    render();
}

void WoerterbuchWindow::render()
{
    showLines(m_list1, m_state.List1, m_state.selectedWord);
    showLines(m_list2, m_state.List2, m_state.selectedWord);
    for (int index = 0; index < int(m_option1.size()); ++index)
        m_option1[index]->setChecked(m_state.Option1.isSelected(index));
    showText(m_text1, m_state.Text1);
    showText(m_text2, m_state.Text2);
    m_command1->setEnabled(m_state.command1Enabled);
    m_command2->setEnabled(m_state.command2Enabled);
    showText(m_newWord, m_state.newWord);
    m_add->setEnabled(m_state.canAdd());
    m_remove->setEnabled(m_state.canRemove());
    m_note->setText(m_state.note);
    // Visibility belongs to the state: this is how Ende, from its button or from reject, hides the
    // window.
    setVisible(m_state.visible);
}
