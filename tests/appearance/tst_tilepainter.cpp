// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/tilepainter.h"

#include <QImage>
#include <QTest>

class TestTilePainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void darkEdgeIsACleanLineAtEveryScale_data();
    void darkEdgeIsACleanLineAtEveryScale();
};

namespace {

// The tile's own colours: face, the dark edge at the bottom and right, the white around it.
const QColor kFace{255, 222, 99};
const QColor kDarkEdge{222, 148, 0};
const QColor kAround{Qt::white};

// The colours met along a line of device pixels, each with the number of pixels in a row.
QList<QPair<QColor, int>> runs(const QImage& image, QPoint from, QPoint step, int count)
{
    QList<QPair<QColor, int>> seen;
    for (QPoint at = from; count-- > 0; at += step) {
        const QColor colour = image.pixelColor(at);
        if (!seen.isEmpty() && seen.last().first == colour)
            ++seen.last().second;
        else
            seen.append({colour, 1});
    }
    return seen;
}

} // namespace

void TestTilePainter::darkEdgeIsACleanLineAtEveryScale_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("s");
    const int designed = tilepainter::kPictureSize;
    QTest::newRow("1x") << designed << 1.0 << 1;
    QTest::newRow("2x") << designed << 2.0 << 2;
    QTest::newRow("3x") << designed << 3.0 << 3;
    QTest::newRow("zoomed to 200 %") << 2 * designed << 1.0 << 2;
    QTest::newRow("zoomed to 200 % at 1.5x") << 2 * designed << 1.5 << 3;
}

// Drawn at its size and the device pixel ratio, the edge is two pixels of the tile wide at any
// scale, with no blended pixels beside it, which a picture scaled up from 1x would show.
void TestTilePainter::darkEdgeIsACleanLineAtEveryScale()
{
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    QFETCH(int, s);
    // The blank: an empty face, so nothing but the edges crosses the middle lines.
    const QImage image = tilepainter::pixmap(Picture::tile(102), size, ratio).toImage();
    QCOMPARE(image.size(), QSize(tilepainter::kPictureSize * s, tilepainter::kPictureSize * s));

    const int middle = image.width() / 2;
    const int inside = 20 * s;
    const int toTheEnd = image.width() - inside;
    const QList<QPair<QColor, int>> expected{{kFace, 5 * s}, {kDarkEdge, 2 * s}, {kAround, 2 * s}};
    QCOMPARE(runs(image, {middle, inside}, {0, 1}, toTheEnd), expected);
    QCOMPARE(runs(image, {inside, middle}, {1, 0}, toTheEnd), expected);
}

QTEST_MAIN(TestTilePainter)
#include "tst_tilepainter.moc"
