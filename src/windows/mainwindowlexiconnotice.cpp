// SPDX-License-Identifier: GPL-3.0-or-later
// The notice that the German word list could not be read: in the window, under the rack,
// where it stays until "OK". A message box of its own would take the focus and the mouse from
// the board, and a modal one would wait for an answer.

#include "appearance/colours.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"
#include "game/session.h"
#include "windows/mainwindow.h"

#include <QLabel>
#include <QPushButton>

void MainWindow::buildLexiconNotice(QWidget* parent)
{
    m_lexiconNotice = new QLabel(parent);
    m_lexiconNotice->setObjectName(QStringLiteral("wortliste"));
    m_lexiconNotice->setGeometry(twips::rect(105, 9360, 6795, 930));
    m_lexiconNotice->setWordWrap(true);
    m_lexiconNotice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lexiconNotice->setMargin(4);
    palettes::setColours(m_lexiconNotice, colours::kFrame);

    m_lexiconNoticeOk = new QPushButton(QStringLiteral("OK"), parent);
    m_lexiconNoticeOk->setObjectName(QStringLiteral("wortliste_ok"));
    m_lexiconNoticeOk->setGeometry(twips::rect(6990, 9630, 900, 390));
    m_lexiconNoticeOk->setFocusPolicy(Qt::TabFocus);
    connect(m_lexiconNoticeOk, &QPushButton::clicked, this, [this] {
        m_session.dismissLexiconNotice();
        render();
    });
}

void MainWindow::renderLexiconNotice()
{
    const QString notice = m_session.lexiconNotice();
    m_lexiconNotice->setText(notice);
    // A long path may not fit the lines; the whole text is at hand under the mouse.
    m_lexiconNotice->setToolTip(notice);
    m_lexiconNotice->setVisible(!notice.isEmpty());
    m_lexiconNoticeOk->setVisible(!notice.isEmpty());
}
