// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordboard.h"

#include <QList>
#include <QWidget>

// A board drawn as the main window shows it, premium colours and tiles, only to look at: the
// letters of a record's board with the squares of one entry framed.
class ReplayBoardWidget : public QWidget
{
public:
    explicit ReplayBoardWidget(QWidget* parent);

    void display(const RecordBoard& board, const QList<int>& marked);

    QChar letterAt(int square) const { return m_board.at(square); }
    bool isMarked(int square) const { return m_marked.contains(square); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RecordBoard m_board;
    QList<int> m_marked;
};
