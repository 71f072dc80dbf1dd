/*
 * Makes the tab side pictures. cloudyGround fills the whole image pixel by pixel from two cloud
 * layers. sidePicture then paints a heading and, depending on the enum value, an emblem from
 * shapes or a grid of portrait frames. The noise seed comes from the enum value, so each picture
 * gets its own ground and the same one on every call.
 */
#include "artwork/side_pictures.h"

#include <algorithm>

#include "artwork/painting.h"
#include "artwork/shapes.h"

namespace artwork {

namespace {

const QColor kHeadingRed(176, 0, 0);

QImage cloudyGround(QSize size, unsigned seed)
{
    const QColor grey(206, 204, 206), red(214, 128, 128), light(238, 232, 232);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // The coarse layer, scale 48, chooses between grey and red. A fine layer at scale 9,
            // with the seed shifted by 7, adds light flecks.
            const double c = cloud(x, y, 48, seed);
            const double fine = cloud(x, y, 9, seed + 7);
            // (c - 0.35) * 2.2 is 0 at c = 0.35 and reaches 1 near c = 0.80. Below that the pure
            // grey is kept; above it the pure red is used.
            QColor colour = mix(grey, red, std::clamp((c - 0.35) * 2.2, 0.0, 1.0));
            // The clamp caps the lightening at 45 percent, so the base colour always shows. Fine
            // 0.55 adds nothing, and fine 0.83 or more adds the full 0.45.
            colour = mix(colour, light, std::clamp((fine - 0.55) * 1.6, 0.0, 0.45));
            image.setPixel(x, y, colour.rgb());
        }
    return image;
}

// The heading, one or two lines, over a soft light band so that it reads on the clouds.
void drawHeading(QPainter& p, const QStringList& lines)
{
    // Two lines get the smaller size, 24 instead of 28, so both fit the 28-pixel line step that
    // starts at top 8.
    const QFont font = serifFont(lines.size() > 1 ? 24 : 28);
    const QColor halo(255, 255, 255, 210);
    qreal top = 8;
    for (const QString& line : lines) {
        const QRectF box(0, top, kSidePictureSize.width(), 30);
        // The shadow is drawn first, 1.5 down and right, in translucent dark red with no halo. The
        // red heading with the light halo is drawn over it, so the shadow stays behind the text.
        drawEdgedText(p, box.translated(1.5, 1.5), line, font, QColor(90, 0, 0, 110), nullptr);
        drawEdgedText(p, box, line, font, kHeadingRed, &halo, 3.0);
        top += 28;
    }
}

void drawPortraits(QPainter& p, const QRectF& area)
{
    // Three columns by two rows, each frame inset 3 on every side, so neighbouring frames stay 6
    // apart. For the 120 x 78 area a cell is 40 x 26 and a frame 34 x 20.
    const QSizeF cell(area.width() / 3, area.height() / 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const QRectF frame(area.left() + i * cell.width() + 3, area.top() + j * cell.height() + 3,
                               cell.width() - 6, cell.height() - 6);
            p.setPen(QPen(QColor(70, 70, 70), 1));
            p.setBrush(QColor(205, 228, 246));
            p.drawRect(frame);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(196, 126, 88));
            const qreal head = frame.width() * 0.42;
            // The head is 0.42 of the frame width and 1.15 times as tall as it is wide, centred
            // horizontally and starting 14 percent down the frame.
            p.drawEllipse(QRectF(frame.center().x() - head / 2, frame.top() + frame.height() * 0.14, head, head * 1.15));
            p.drawRoundedRect(QRectF(frame.left() + frame.width() * 0.18, frame.top() + frame.height() * 0.64,
                                     frame.width() * 0.64, frame.height() * 0.36),
                              4, 4);
        }
}

} // namespace

QPixmap sidePicture(SidePicture picture)
{
    // The seeds are 17, 48, 79 and 110 for Scan, Size, Done and Passport.
    QImage image = cloudyGround(kSidePictureSize, 17u + unsigned(picture) * 31u);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor emblem(200, 20, 20);
    switch (picture) {
    case SidePicture::Scan:
        drawHeading(p, {"Motiv", "scannen"});
        drawArrow(p, QRectF(66, 190, 60, 60), emblem);
        break;
    case SidePicture::Size:
        drawHeading(p, {"Größe", "festlegen"});
        p.setPen(QPen(QColor(90, 0, 0), 1.5, Qt::DashLine));
        // The dashed line at y 226 runs through the scissors' pivot: the 56-pixel box starting at
        // 198 puts grid row 8 at 198 + 28.
        p.drawLine(QPointF(20, 226), QPointF(173, 226));
        drawScissors(p, QRectF(24, 198, 56, 56), emblem);
        break;
    case SidePicture::Done:
        drawHeading(p, {"Fertig"});
        drawPrinter(p, QRectF(92, 186, 76, 76));
        drawTick(p, QRectF(26, 182, 58, 58), emblem);
        break;
    case SidePicture::Passport:
        // Only the upper 239 rows show on the tab, so the portraits sit above that line.
        drawHeading(p, {"Paßbilder", "drucken"});
        // The portraits cover rows 150..228, which ends before row 239.
        drawPortraits(p, QRectF(36, 150, 120, 78));
        break;
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace artwork
