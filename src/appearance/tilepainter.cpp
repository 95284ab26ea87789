// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/tilepainter.h"

#include "model/tileset.h"

#include <QHash>
#include <QPainter>

namespace tilepainter {

namespace {

// The pointer is designed on a 32-pixel square, larger than a tile's 29.
constexpr int kPointerSize = 32;

const QColor kTileFace{255, 222, 99};
const QColor kLightEdge{255, 239, 165};
const QColor kDarkEdge{222, 148, 0};
// A blank's letter stands out from the letters of real tiles.
const QColor kBlankLetter{150, 30, 30};

// The face lies 2 pixels inside a white margin, lit along its top and left edges and shaded along
// its bottom and right edges; the letter fills the upper left, and the value sits in the lower
// right corner.
void drawTile(QPainter& p, const QString& letter, const QString& value, const QColor& ink)
{
    p.fillRect(0, 0, kPictureSize, kPictureSize, Qt::white);
    const QRectF face(2, 2, kPictureSize - 4, kPictureSize - 4);
    p.fillRect(face, kTileFace);
    p.fillRect(QRectF(2, 2, face.width(), 2), kLightEdge);
    p.fillRect(QRectF(2, 2, 2, face.height()), kLightEdge);
    p.fillRect(QRectF(2, face.bottom() - 2, face.width(), 2), kDarkEdge);
    p.fillRect(QRectF(face.right() - 2, 2, 2, face.height()), kDarkEdge);

    p.setPen(ink);
    QFont letterFont(QStringLiteral("Sans Serif"));
    letterFont.setPixelSize(16);
    letterFont.setBold(true);
    p.setFont(letterFont);
    p.drawText(QRectF(3, 3, 17, 22), Qt::AlignCenter, letter);

    QFont valueFont(QStringLiteral("Sans Serif"));
    // A two-digit value gets the 7-pixel font so that it fits the 9-pixel-wide box beside the
    // letter.
    valueFont.setPixelSize(value.size() > 1 ? 7 : 8);
    p.setFont(valueFont);
    p.drawText(QRectF(17, 14, 9, 10), Qt::AlignRight | Qt::AlignBottom, value);
}

void drawPointer(QPainter& p, int size)
{
    // Four arrows around a small tile: the tile under it can be moved.
    p.setRenderHint(QPainter::Antialiasing);
    // c is the centre and far keeps each arrow's tip one pixel inside the edge: at size 32, c is
    // 16 and far is 15, so the upward arrow's tip lies at (16, 1).
    const qreal c = size / 2.0;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(kTileFace);
    p.drawRect(QRectF(c - 5, c - 5, 10, 10));
    p.setBrush(Qt::white);
    const qreal far = c - 1;
    // A single upward arrow is drawn four times, turned about the centre by 0, 90, 180 and 270
    // degrees; save and restore undo each turn before the next.
    for (int turn = 0; turn < 4; ++turn) {
        p.save();
        p.translate(c, c);
        p.rotate(90.0 * turn);
        const QPointF arrow[] = {{0, -far}, {5, -far + 6}, {2, -far + 6}, {2, -7}, {-2, -7},
            {-2, -far + 6}, {-5, -far + 6}};
        p.drawPolygon(arrow, 7);
        p.restore();
    }
}

// Drawn at the size wanted rather than scaled afterwards, so that it stays sharp.
QPixmap render(Picture picture, int size, qreal dpr)
{
    // The scale is the wanted size over the designed one: a tile asked for at 58 pixels is drawn
    // at 58 / 29 = 2.
    const int designed = picture.kind() == Picture::Kind::Pointer ? kPointerSize : kPictureSize;
    // The pixmap holds size × ratio device pixels, so 29 at a ratio of 1.5 gives qRound(43.5) =
    // 44; with the ratio set, it paints at 29 logical pixels.
    QPixmap pixmap(qRound(size * dpr), qRound(size * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(qreal(size) / designed, qreal(size) / designed);
    switch (picture.kind()) {
    case Picture::Kind::Tile: {
        const int n = picture.index();
        const QChar letter = tiles::letterOf(n);
        // '_' marks the blank in the tile set; it is drawn as a bare face, with neither letter nor
        // value.
        const bool blank = letter == u'_';
        drawTile(p, blank ? QString() : QString(letter),
            blank ? QString() : QString::number(tiles::valueOf(n)), Qt::black);
        break;
    }
    case Picture::Kind::BlankLetter: {
        // The index counts from 1, hence index − 1 into blankAlphabet; the letter is shown in
        // capitals in kBlankLetter, with the value 0.
        const QChar letter = tiles::blankAlphabet().at(picture.index() - 1);
        drawTile(p, letter == u'_' ? QString() : QString(letter.toUpper()), QStringLiteral("0"),
            kBlankLetter);
        break;
    }
    case Picture::Kind::Pointer:
        drawPointer(p, designed);
        break;
    case Picture::Kind::None:
        break;
    }
    return pixmap;
}

} // namespace

QPixmap pixmap(Picture picture, int size, qreal devicePixelRatio)
{
    // The key joins kind, index, size and ratio, so each zoom step or screen ratio adds new
    // entries; the static cache is never emptied.
    static QHash<QString, QPixmap> cache;
    const QString key = QString::number(int(picture.kind())) + u'/'
        + QString::number(picture.index()) + u'/' + QString::number(size) + u'/'
        + QString::number(devicePixelRatio);
    auto found = cache.constFind(key);
    if (found == cache.cend())
        found = cache.insert(key, render(picture, size, devicePixelRatio));
    return *found;
}

QCursor pointerCursor()
{
    // The pointer is drawn at its design size with a ratio of 2, which gives 64 device pixels; the
    // negative hot spot puts the click point at the pixmap's centre.
    return QCursor(pixmap(Picture::pointer(), kPointerSize, 2.0), -1, -1);
}

} // namespace tilepainter
