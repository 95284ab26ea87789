// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/replayboardwidget.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/tilepainter.h"
#include "model/premiumlayout.h"
#include "record/recordreplay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The frame of row letters and column numbers takes about half a square.
constexpr qreal kFrameShare = 0.7;
// Square sides in pixels; the size hints multiply them by the row length plus the frame's share.
constexpr int kSmallestSquare = 18;
constexpr int kPreferredSquare = 27;

// Red stands out on every premium colour and on the tiles' yellow.
const QColor kMarkColour{200, 0, 40};

} // namespace

ReplayBoardWidget::ReplayBoardWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ReplayBoardWidget::display(const RecordBoard& board, const QList<int>& marked)
{
    m_board = board;
    m_marked = marked;
    // update schedules a repaint; paintEvent draws from the stored board and marks.
    update();
}

QSize ReplayBoardWidget::sizeHint() const
{
    const int side = int(kPreferredSquare * (board::kRowLength + kFrameShare));
    return {side, side};
}

QSize ReplayBoardWidget::minimumSizeHint() const
{
    const int side = int(kSmallestSquare * (board::kRowLength + kFrameShare));
    return {side, side};
}

void ReplayBoardWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kFrame);
    const int square
        = std::max(1, int(std::min(width(), height()) / (board::kRowLength + kFrameShare)));
    const int frame = int(square * kFrameShare);
    // The leftover room is split evenly on both sides, and the frame is then skipped, so the board
    // with its frame is centred.
    const int left = (width() - frame - square * board::kRowLength) / 2 + frame;
    const int top = (height() - frame - square * board::kRowLength) / 2 + frame;

    // The labels are a quarter of a square in size, but never below 6.
    QFont labelFont = fonts::general(std::max(6, square / 4));
    labelFont.setBold(true);
    p.setFont(labelFont);
    p.setPen(Qt::white);
    for (int i = 1; i <= board::kRowLength; ++i) {
        p.drawText(QRect(left + (i - 1) * square, top - frame, square, frame), Qt::AlignCenter,
            QString::number(i));
        p.drawText(QRect(left - frame, top + (i - 1) * square, frame, square), Qt::AlignCenter,
            board::rowLetter(i));
    }

    // At least as large as the square it goes into, so that the tiles stay sharp; whole ratios
    // keep the painter's cache to a few sizes.
    const qreal ratio = std::ceil(devicePixelRatioF() * square / tilepainter::kPictureSize);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int n = 1; n <= board::kSquareCount; ++n) {
        const QRect cell(left + (board::columnOf(n) - 1) * square,
            top + (board::rowOf(n) - 1) * square, square, square);
        const premiums::Factors factors = premiums::factorsOf(n);
        p.fillRect(cell, colours::toQColor(premiums::colourFor(factors.letter, factors.word)));
        // A translucent line of one pixel on each cell's top and left edges draws the grid lines
        // between squares.
        p.fillRect(cell.left(), cell.top(), cell.width(), 1, QColor(0, 0, 0, 90));
        p.fillRect(cell.left(), cell.top(), 1, cell.height(), QColor(0, 0, 0, 90));
        // Squares are numbered from 1 to kSquareCount, with row and column counted from 1, hence
        // the - 1 in the cell origin.
        const Picture picture = recordreplay::pictureOf(m_board.at(n));
        if (!picture.isNone())
            p.drawPixmap(cell, tilepainter::pixmap(picture, tilepainter::kPictureSize, ratio));
    }
    p.setBrush(Qt::NoBrush);
    // The mark's pen grows with the square, at one ninth of its side, but is never thinner than 2
    // pixels.
    p.setPen(QPen(kMarkColour, std::max(2, square / 9)));
    for (const int n : m_marked) {
        const QRect cell(left + (board::columnOf(n) - 1) * square,
            top + (board::rowOf(n) - 1) * square, square, square);
        // The rectangle is drawn inset so the outline stays inside its own cell and does not
        // overlap the neighbours.
        p.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}
