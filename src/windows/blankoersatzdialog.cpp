// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/blankoersatzdialog.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the window once with a fixed size. The line edit is created in the initializer list, so
// m_input is valid for every later call to ask, which reuses it each time the dialog is shown.
BlankoersatzDialog::BlankoersatzDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_input(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Blankoersatz"));
    setWindowTitle(QStringLiteral("Blanko-Ersatz"));
    setFixedSize(twips::size(5700, 2400));
    palettes::setColours(this, colours::kFrame);
    setFont(fonts::general(10));

    auto* label = new QLabel(QStringLiteral("Welchen Buchstabe soll der Blanko ersetzen?"), this);
    // Wide enough for the question in one line.
    label->setGeometry(twips::rect(240, 180, 5220, 420));
    label->setAlignment(Qt::AlignCenter);

    m_input->setObjectName(QStringLiteral("Text1_0"));
    m_input->setGeometry(twips::rect(2250, 720, 1200, 720));
    m_input->setAlignment(Qt::AlignCenter);
    m_input->setFont(fonts::general(20));

    auto* ok = new QPushButton(QStringLiteral("ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twips::rect(2250, 1620, 1200, 450));
    ok->setDefault(true);
    // Only "ok" accepts. Closing the window or pressing Escape rejects it, and ask then returns
    // nothing.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> BlankoersatzDialog::ask()
{
    // The dialog is kept and shown again by BlankoersatzOnDemand, so the field is cleared to keep
    // an earlier answer from showing up in the next question.
    m_input->clear();
    m_input->setFocus();
    // exec blocks in its own event loop until the dialog is accepted or closed, so ask returns
    // only once the player has answered.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text goes back exactly as typed, whether empty or several letters.
    return m_input->text();
}
