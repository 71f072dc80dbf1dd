/*
 * Paints the main window's pictures with QPainter: rounded button faces with serif text lines,
 * coloured dots as tab icons, side pictures on a cloudy ground with a heading and a small drawing,
 * a sheet diagram, two small glyphs and a four-sheet program icon. Each function paints a new
 * pixmap or icon and returns it, so the callers own the result. The cloudy ground comes from a
 * generator seeded by the heading, so the same heading gives the same picture at every call.
 */
#include "mainwindow/artwork_faces.h"

#include <QImage>
#include <algorithm>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include "platform/vcl/application.h"

namespace {

const QColor kBeige(236, 222, 184);
const QColor kGrey(176, 176, 176);
const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 128);

// With an edge colour, the text is first drawn at the eight neighbouring one-pixel offsets, then
// in ink on top, giving a one-pixel outline; with a null edge, only the ink is drawn.
void drawEdgedText(QPainter& p, const QRect& box, const QString& text, const QColor& ink,
                   const QColor* edge)
{
    if (edge) {
        p.setPen(*edge);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    p.drawText(box.translated(dx, dy), Qt::AlignCenter, text);
    }
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QPixmap ButtonFace(const QStringList& lines, FaceInk ink, bool pressed, QSize size)
{
    QPixmap face(size);
    // The transparent fill keeps the corners outside the rounded rectangle see-through.
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 70, 50), 1));
    p.setBrush(pressed ? kGrey : kBeige);
    // The half-pixel offset puts the 1-pixel pen on whole pixels under antialiasing, so the
    // outline stays sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);

    const QColor inkColour = ink == FaceInk::Red ? kDarkRed : kDarkBlue;
    // Light cyan edges red ink and yellow edges blue ink; an edge is drawn only on the pressed
    // face.
    const QColor edgeColour = ink == FaceInk::Red ? QColor(128, 255, 255) : QColor(255, 255, 0);
    const int n = static_cast<int>(lines.size());
    // Each line gets an equal band of the height less 4 pixels of margin; with no lines, the
    // divisor is kept at 1 and nothing is drawn.
    const int lineHeight = (size.height() - 4) / std::max(n, 1);
    for (int i = 0; i < n; ++i) {
        // A line in small letters when it is the longer of two (as "Twain Quelle").
        const bool small = n > 1 && lines[i].size() > 8;
        // Example: a face 40 high with two lines gives bands of 18, so a line longer than 8
        // characters gets size 15 and a shorter one 18; a single line is capped at 20.
        p.setFont(vcl::SerifFont(small ? lineHeight - 3 : std::min(lineHeight, 20), true));
        QRect box(2, 2 + i * lineHeight, size.width() - 4, lineHeight);
        drawEdgedText(p, box, lines[i], inkColour, pressed ? &edgeColour : nullptr);
    }
    return face;
}

QIcon TabIcon(int index)
{
    static const QColor colours[] = {QColor(0, 128, 0),   QColor(128, 0, 128), QColor(0, 0, 160),
                                     QColor(128, 128, 0), QColor(200, 0, 0),   QColor(0, 128, 128),
                                     QColor(160, 80, 0)};
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    // Indices cycle through the seven colours, so index 7 gives the same dot as index 0.
    p.setBrush(colours[index % 7]);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return QIcon(icon);
}

QPixmap SidePicture(SideHeading heading)
{
    // A cloudy red and grey ground: smoothed noise, the same at every run.
    QImage ground(193, 281, QImage::Format_RGB32);
    // Each heading gets its own seed, so the four grounds differ from one another.
    QRandomGenerator rng(7 + static_cast<int>(heading));
    QImage coarse(13, 19, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x) {
            const int t = static_cast<int>(rng.bounded(256));
            // t from 0 to 255 runs the colour from greyish (150, 140, 140) to red (240, 100, 100).
            coarse.setPixel(x, y, qRgb(150 + t * 90 / 255, 140 - t * 40 / 255, 140 - t * 40 / 255));
        }
    // Smooth scaling from 13 x 19 up to 193 x 281 blurs the random blocks into clouds.
    ground = coarse.scaled(193, 281, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap::fromImage(ground);

    // Indexed by the heading's value, so this order must follow the enum: Scan, Size, Done,
    // Passport.
    static const char* const texts[] = {"Motiv scannen", "Größe festlegen", "Fertig",
                                        "Paßbilder drucken"};
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(vcl::SerifFont(22, true));
    const QColor red(200, 0, 0);
    const QColor shade(255, 255, 255, 160);
    const QRect headBox(4, 6, 185, 30);
    // A translucent white copy, one pixel down and right under the red text, gives a light shadow.
    p.setPen(shade);
    p.drawText(headBox.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(texts[static_cast<int>(heading)]));
    p.setPen(red);
    p.drawText(headBox, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(texts[static_cast<int>(heading)]));

    p.setPen(QPen(red, 3));
    switch (heading) {
    case SideHeading::Scan: // an arrow into the program
        p.drawLine(60, 250, 130, 250);
        p.drawLine(130, 250, 118, 240);
        p.drawLine(130, 250, 118, 260);
        break;
    case SideHeading::Size: // scissors, below the boxes
        p.setPen(QPen(red, 2));
        p.drawEllipse(QPoint(120, 274), 4, 4);
        p.drawEllipse(QPoint(120, 264), 4, 4);
        p.drawLine(124, 273, 170, 262);
        p.drawLine(124, 265, 170, 276);
        break;
    case SideHeading::Done: // a tick and a printer
        p.drawLine(40, 245, 52, 258);
        p.drawLine(52, 258, 76, 228);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(100, 236, 60, 24);
        p.drawRect(110, 224, 40, 12);
        break;
    // The passport picture has only its heading.
    case SideHeading::Passport:
        break;
    }
    return picture;
}

QPixmap SheetDrawing(QSize size)
{
    QPixmap sheet(size);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    const QRect page(0, 0, size.width() - 1, size.height() - 1);
    p.drawRect(page);
    // The unprintable margin, the image area and the glue margins at right and bottom.
    const QRect printable = page.adjusted(4, 4, -4, -4);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawRect(printable);
    // Example: a 100 x 140 sheet gives a printable area of 91 x 131, glue strips of 15 and 16
    // pixels, and an image area of 76 x 115.
    const int gx = printable.width() / 6;
    const int gy = printable.height() / 8;
    const QRect image(printable.left(), printable.top(), printable.width() - gx, printable.height() - gy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 200, 240));
    p.drawRect(image);
    p.setBrush(QColor(250, 220, 120));
    // The right strip spans the whole printable height, while the bottom strip spans only the
    // image width, so the corner is covered once.
    p.drawRect(image.right() + 1, printable.top(), gx, printable.height());
    p.drawRect(printable.left(), image.bottom() + 1, image.width(), gy);
    return sheet;
}

QIcon ResizeGlyph()
{
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setPen(Qt::black);
    p.drawRect(1, 5, 9, 9);
    p.drawRect(1, 1, 13, 13);
    p.drawLine(6, 9, 13, 2);
    return QIcon(glyph);
}

QIcon ColourDepthGlyph()
{
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.fillRect(1, 1, 7, 7, Qt::red);
    p.fillRect(8, 1, 7, 7, Qt::green);
    p.fillRect(1, 8, 7, 7, Qt::blue);
    p.fillRect(8, 8, 7, 7, Qt::yellow);
    return QIcon(glyph);
}

QPixmap ProgramIconPixmap()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(Qt::black);
    // Four sheets of a poster.
    const QColor colours[] = {QColor(220, 60, 60), QColor(240, 200, 80), QColor(80, 140, 220),
                              QColor(90, 180, 90)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // A two-by-two grid of 13-pixel squares at 2 and 16 in each direction, inside the 32-pixel
        // icon.
        p.drawRect(2 + (i % 2) * 14, 2 + (i / 2) * 14, 13, 13);
    }
    return icon;
}
