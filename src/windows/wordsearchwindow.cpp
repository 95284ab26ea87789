// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/wordsearchwindow.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"
#include "game/session.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QLabel* addLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    palettes::setColours(label, colours::kWindow);
    return label;
}

// Typing goes on where it was, also when the text came back in upper case or longer ("ß").
void showText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    // The cursor moves by the change in length: typed "straß" with the cursor at 5 coming back as
    // "STRASS" gives 5 + (6 - 5) = 6, the end again.
    const int cursor = box->cursorPosition() + int(text.size() - box->text().size());
    box->setText(text);
    box->setCursorPosition(cursor);
}

// Rebuilds the list only when some line's text differs; a line with an empty word is a heading,
// drawn bold.
void showLines(QListWidget* view, const std::vector<WordSearchForm::Line>& lines)
{
    bool same = view->count() == int(lines.size());
    for (int i = 0; same && i < view->count(); ++i)
        same = view->item(i)->text() == lines[i].text;
    if (same)
        return;
    view->clear();
    // Only the weight: the rest follows the list's font, whatever the zoom makes of it.
    QFont headingFont;
    headingFont.setBold(true);
    for (const WordSearchForm::Line& line : lines) {
        auto* item = new QListWidgetItem(line.text, view);
        if (line.word.isEmpty()) {
            // Enabled but not selectable, so a heading cannot be chosen as a word.
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(headingFont);
        }
    }
}

} // namespace

// A three-column grid: label, box and hint for the letters and for the pattern, then the
// explanation, the word list taking the spare height, and the status line.
WordSearchWindow::WordSearchWindow(Session& session, Clipboard& clipboard, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog)
    , m_session(session)
    , m_clipboard(clipboard)
{
    setObjectName(QStringLiteral("Wortsuche"));
    setWindowTitle(QStringLiteral("Wortsuche"));
    setFont(fonts::general(10));
    palettes::setColours(this, colours::kWindow);
    resize(twips::size(6600, 8400));

    auto* grid = new QGridLayout(this);
    m_letters = new QLineEdit(this);
    m_letters->setObjectName(QStringLiteral("buchstaben"));
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(QStringLiteral("muster"));
    grid->addWidget(addLabel(this, QStringLiteral("Buchstaben:")), 0, 0);
    grid->addWidget(m_letters, 0, 1);
    grid->addWidget(addLabel(this, QStringLiteral("? für ein Blanko")), 0, 2);
    grid->addWidget(addLabel(this, QStringLiteral("Muster:")), 1, 0);
    grid->addWidget(m_pattern, 1, 1);
    grid->addWidget(addLabel(this, QStringLiteral("? ein Buchstabe, * beliebig viele")), 1, 2);

    QLabel* both = addLabel(this,
        QStringLiteral("Beides: Wörter nach dem Muster, deren ? und * die Buchstaben füllen; "
                       "die Buchstaben des Musters liegen schon. Kleinbuchstaben: Blanko."));
    both->setWordWrap(true);
    grid->addWidget(both, 2, 0, 1, 3);

    m_words = new QListWidget(this);
    m_words->setObjectName(QStringLiteral("woerter"));
    m_words->setFont(fonts::fixedPitch(10));
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(m_words, 3, 0, 1, 3);
    grid->setRowStretch(3, 1);

    m_status = addLabel(this, {});
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    grid->addWidget(m_status, 4, 0, 1, 3);

    // Each edit hands the typed text and the session's lexicon to m_form, which searches; render
    // then shows the form's text, lines and status.
    connect(m_letters, &QLineEdit::textEdited, this, [this](const QString& typed) {
        m_form.setLetters(typed, m_session.lexicon());
        render();
    });
    connect(m_pattern, &QLineEdit::textEdited, this, [this](const QString& typed) {
        m_form.setPattern(typed, m_session.lexicon());
        render();
    });
    // A double-click gives the row to the form, which copies to the clipboard what that row holds.
    connect(m_words, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_form.copy(m_words->row(item), m_clipboard);
        render();
    });
    render();
}

void WordSearchWindow::showEvent(QShowEvent* event)
{
    // After the base event the search runs again with the lexicon as it is now, and the letters
    // box gets focus with its text selected, so new typing replaces it.
    QDialog::showEvent(event);
    m_form.searchAgain(m_session.lexicon());
    render();
    m_letters->setFocus();
    m_letters->selectAll();
}

void WordSearchWindow::render()
{
    // The typed text comes back from the form, possibly changed, before the lines and status it
    // produced.
    showText(m_letters, m_form.letters());
    showText(m_pattern, m_form.pattern());
    showLines(m_words, m_form.lines());
    m_status->setText(m_form.status());
}
