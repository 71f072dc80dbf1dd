/*
 * Makes the two 18 x 18 button glyphs. Each is painted into a fresh blank image and returned as a
 * pixmap; nothing is kept between calls, so each call paints again.
 */
#include "artwork/small_glyphs.h"

#include <QPolygonF>

#include "artwork/painting.h"

namespace artwork {

QPixmap resizeGlyph()
{
    // A small picture, a large frame and an arrow from one corner to the other.
    QImage image = blankImage({kSmallGlyphSize, kSmallGlyphSize});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1, Qt::DotLine));
    // The dotted frame, spanning 0.5..16.5, stands for the large size. The filled 7 x 7 square in
    // its lower left stands for the small one.
    p.drawRect(QRectF(0.5, 0.5, 16, 16));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(120, 180, 240));
    p.drawRect(QRectF(0.5, 9.5, 7, 7));
    p.setPen(QPen(QColor(190, 0, 0), 1.8));
    p.drawLine(QPointF(6, 11), QPointF(13, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 0, 0));
    // The arrowhead's tip sits at the frame's upper right, at the end of the line drawn just
    // before it.
    p.drawPolygon(QPolygonF({{15.5, 1.5}, {9.5, 2.5}, {14.5, 7.5}}));
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap colourCountGlyph()
{
    // A palette of colour squares, from few to many.
    QImage image = blankImage({kSmallGlyphSize, kSmallGlyphSize});
    QPainter p(&image);
    const QColor colours[] = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200),
                              QColor(240, 200, 0), QColor(0, 180, 200), QColor(180, 0, 180),
                              QColor(0, 0, 0), QColor(128, 128, 128), QColor(255, 255, 255)};
    p.setPen(QPen(QColor(40, 40, 40), 1));
    for (int i = 0; i < 9; ++i) {
        p.setBrush(colours[i]);
        // Squares are 4 wide on a 5 step, with one extra pixel after the first column and the
        // first row. Columns 0, 1 and 2 start at x 1, 7 and 12. This painter has no antialiasing,
        // so the integer rectangles land on whole pixels.
        p.drawRect(QRect(1 + (i % 3) * 5 + (i % 3 > 0 ? 1 : 0), 1 + (i / 3) * 5 + (i / 3 > 0 ? 1 : 0), 4, 4));
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace artwork
