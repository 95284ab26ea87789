// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtmessageboxes.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The category's default level is warning, so the info lines below stay silent unless enabled.
Q_LOGGING_CATEGORY(shownMessages, "murmex.messages", QtWarningMsg)

void logShown(const QString& title, const QString& text)
{
    // Newlines become blanks, so each box gives one log line: title, a bar, then the text.
    qCInfo(shownMessages).noquote() << title << u'|' << QString(text).replace(u'\n', u' ');
}

// None leaves the switch and falls through to NoIcon.
QMessageBox::Icon toQt(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    case MessageBoxes::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QWidget* parent)
    : m_parent(parent)
{ }

bool QtMessageBoxes::askYesNo(const QString& title, const QString& text, Icon icon)
{
    // Cancel from Escape or the close box counts as No here.
    return askYesNoOrCancel(title, text, icon) == Answer::Yes;
}

MessageBoxes::Answer QtMessageBoxes::askYesNoOrCancel(
    const QString& title, const QString& text, Icon icon)
{
    logShown(title, text);
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // German captions; the ampersand makes J and N the Alt shortcuts.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close box press the escape button; a hidden Cancel keeps them off No.
    box.addButton(QMessageBox::Cancel)->hide();
    // exec blocks until an answer; any result other than Yes or No, the hidden Cancel among them,
    // becomes Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool QtMessageBoxes::askYesNoDefaultNo(const QString& title, const QString& text, Icon icon)
{
    logShown(title, text);
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    // No is both the default and the escape button, so Enter and Escape both decline; only a click
    // on Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::inform(const QString& title, const QString& text, Icon icon)
{
    logShown(title, text);
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, m_parent);
    // Blocks until OK or the close box; the result is not needed.
    box.exec();
}

std::optional<QString> QtMessageBoxes::askText(
    const QString& title, const QString& text, const QString& proposal)
{
    logShown(title, text);
    // A dialog object lets the button captions be set before it is shown.
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setTextValue(proposal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancel, Escape or the close box give no value; an accepted empty line still gives an empty
    // string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
