// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/infowindow.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/tilepainter.h"
#include "appearance/twips.h"
#include "model/tileset.h"
#include "model/version.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

namespace {

// The search runs over tile numbers 1 to kTileCount for the first tile bearing the letter. If no
// tile bears it, tile 1 is used, so there is always something to draw.
int firstTileOf(QChar letter)
{
    for (int n = 1; n <= tiles::kTileCount; ++n)
        if (tiles::letterOf(n) == letter)
            return n;
    return 1;
}

// Three tiles of the game, slightly askew, as if just laid.
class InfoPicture : public QWidget
{
public:
    // This is the picture's designed width. paintEvent measures its scale against it.
    static constexpr int kWidthInTwips = 1800;

    InfoPicture(std::function<void()> clicked, QWidget* parent)
        : QWidget(parent)
        , m_clicked(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // One and a half times a tile of the board, at any zoom.
        const qreal scale = 1.5 * width() / twips::toPixels(kWidthInTwips);
        // At the designed width, scale is 1.5, so each tile is drawn 1.5 times as large as
        // kPictureSize.
        const qreal tile = tilepainter::kPictureSize * scale;
        const struct
        {
            QChar letter;
            qreal angle;
        } tiles[] = {{u'M', -8}, {u'U', 4}, {u'X', -3}};
        // The three tiles together are centred horizontally in the widget.
        qreal left = (width() - 3 * tile) / 2;
        for (const auto& shown : tiles) {
            p.save();
            // Each tile is rotated about its own centre. Its angle is also added to its height, so
            // the tiles sit slightly out of line.
            p.translate(left + tile / 2, height() / 2.0 + shown.angle);
            p.rotate(shown.angle);
            p.scale(scale, scale);
            const int size = tilepainter::kPictureSize;
            // The pixmap is requested at kPictureSize with the pixel ratio multiplied by scale. It
            // is therefore rendered sharp at the enlarged size rather than stretched.
            p.drawPixmap(QPointF(-size / 2.0, -size / 2.0),
                tilepainter::pixmap(
                    Picture::tile(firstTileOf(shown.letter)), size, devicePixelRatioF() * scale));
            p.restore();
            left += tile;
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A left press anywhere on the picture runs the callback.
        if (event->button() == Qt::LeftButton)
            m_clicked();
    }

private:
    std::function<void()> m_clicked;
};

} // namespace

InfoWindow::InfoWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(twips::size(6600, 4200));
    setFont(fonts::general(12));
    palettes::setColours(this, colours::kFrame);

    // Clicking the picture only hides the window. No delete-on-close is set here, so it can be
    // shown again as it is.
    auto* picture = new InfoPicture([this] { hide(); }, this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twips::rect(4560, 2520, InfoPicture::kWidthInTwips, 1200));
    palettes::setColours(picture, colours::kFrame);

    // Each entry gives an object name, a text and a fixed rectangle in twips. The first label is
    // taller so that its long sentence can wrap.
    const struct
    {
        const char* name;
        QString text;
        QRect geometry;
    } labels[] = {
        {"Label1",
            QStringLiteral("Mit diesem Murmex-Calculator sollte das Problem mit dem Ausrechnen "
                           "der Top 5 bzw. der Top 10 behoben sein"),
            twips::rect(240, 240, 6120, 1080)},
        {"Label2", QStringLiteral("Ich hoffe, Ihr habt viel Spaß damit."),
            twips::rect(240, 1440, 6120, 420)},
        {"Label3", QStringLiteral("Auftretende Fehler bitte mir mitteilen."),
            twips::rect(240, 1980, 6120, 420)},
        {"Label4", QStringLiteral("murmex-calculator@example.org"),
            twips::rect(240, 2880, 4200, 420)},
        // Asked first when a fault is reported.
        {"version", u"Version " + version::kNumber, twips::rect(240, 3420, 4200, 420)},
    };
    // Every label wraps its text inside its rectangle and takes the frame colours, like the
    // window.
    for (const auto& entry : labels) {
        auto* label = new QLabel(entry.text, this);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(entry.geometry);
        label->setWordWrap(true);
        palettes::setColours(label, colours::kFrame);
    }
}
