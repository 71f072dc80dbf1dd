/*
 * Paints the installer's three glyphs, each on a 16 by 16 transparent image. Each image then goes
 * through twoImages, which places it at the left of a 32 by 16 strip with its greyedOut form on
 * the right.
 */
#include "artwork/installer_glyphs.h"

#include "artwork/painting.h"
#include "artwork/shapes.h"

namespace artwork {

namespace {

QPixmap twoImages(const QImage& normal)
{
    QImage both = blankImage({2 * kInstallerGlyphSize, kInstallerGlyphSize});
    QPainter p(&both);
    p.drawImage(0, 0, normal);
    // The disabled copy starts at x = 16, directly right of the normal image.
    p.drawImage(kInstallerGlyphSize, 0, greyedOut(normal));
    p.end();
    return QPixmap::fromImage(both);
}

void drawFolder(QPainter& p, const QRectF& box)
{
    p.setPen(QPen(QColor(110, 80, 0), 1));
    p.setBrush(QColor(240, 200, 70));
    // The body starts one pixel below the box top, which leaves room for a one-pixel tab across
    // the left half above it.
    p.drawRect(QRectF(box.left(), box.top() + 1, box.width(), box.height() - 1));
    p.drawRect(QRectF(box.left(), box.top(), box.width() / 2, 1));
}

} // namespace

QPixmap checkMarkGlyph()
{
    QImage image = blankImage({kInstallerGlyphSize, kInstallerGlyphSize});
    QPainter p(&image);
    drawTick(p, QRectF(0, 0, 16, 16), QColor(210, 0, 0));
    p.end();
    return twoImages(image);
}

QPixmap prohibitionGlyph()
{
    QImage image = blankImage({kInstallerGlyphSize, kInstallerGlyphSize});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The exclamation mark first, the sign over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(QRectF(7, 2.5, 2, 7.5));
    p.drawEllipse(QRectF(6.8, 11, 2.4, 2.4));
    p.setPen(QPen(QColor(210, 0, 0), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // The bar runs from top left to bottom right, and its ends stop within the ring's stroke.
    p.drawLine(QPointF(3.6, 3.6), QPointF(12.4, 12.4));
    p.end();
    return twoImages(image);
}

QPixmap folderTreeGlyph()
{
    QImage image = blankImage({kInstallerGlyphSize, kInstallerGlyphSize});
    QPainter p(&image);
    // A folder at the top with two below it, joined by tree lines.
    p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
    // The dotted trunk runs down from the top folder to the last branch. The branches at y 9.5 and
    // 13.5 meet the vertical middles of the two lower folders.
    p.drawLine(QPointF(3.5, 6), QPointF(3.5, 13.5));
    p.drawLine(QPointF(3.5, 9.5), QPointF(7, 9.5));
    p.drawLine(QPointF(3.5, 13.5), QPointF(7, 13.5));
    // The folders are drawn after the lines, so the top folder covers the trunk's upper end.
    drawFolder(p, QRectF(0.5, 1.5, 7, 5));
    drawFolder(p, QRectF(7.5, 7.5, 7, 4));
    drawFolder(p, QRectF(7.5, 11.5, 7, 4));
    p.end();
    return twoImages(image);
}

} // namespace artwork
