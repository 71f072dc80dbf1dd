/*
 * Paints the fixed sheet picture into a blank image and returns it as a pixmap. It draws a
 * shadowed white sheet, then an area inset 8 units for the printable part. A 14-unit glue strip
 * runs down the right and along the bottom of that area, and a small landscape fills the rest. The
 * dotted and dashed outlines come last so nothing covers them.
 */
#include "artwork/sheet_drawing.h"

#include "artwork/painting.h"

namespace artwork {

QPixmap sheetDrawing()
{
    QImage image = blankImage(kSheetDrawingSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet spans x 6.5..110.5 and y 4.5..142.5. Its shadow, shifted 4 right and 4 down, ends
    // at 114.5 and 146.5, so it stays inside the 120 x 150 image.
    const QRectF sheet(6.5, 4.5, 104, 138);
    // Shadow, sheet, then the printable area inside the margin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(sheet.translated(4, 4));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    const QRectF printable = sheet.adjusted(8, 8, -8, -8);
    const qreal glue = 14;
    // The printable area is 88 x 122. Removing the glue width on the right and at the bottom
    // leaves a picture of 74 x 108.
    const QRectF picture(printable.left(), printable.top(), printable.width() - glue, printable.height() - glue);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawRect(QRectF(picture.right(), printable.top(), glue, printable.height()));
    // The right strip already covers the corner square, so the bottom strip stops at the picture's
    // width and the corner is not filled twice.
    p.drawRect(QRectF(printable.left(), picture.bottom(), picture.width(), glue));
    // The picture's part of the sheet: a small landscape.
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(picture);
    p.setBrush(QColor(60, 150, 60));
    p.drawPolygon(QPolygonF({picture.bottomLeft(), {picture.left(), picture.bottom() - 30},
                             {picture.left() + 30, picture.bottom() - 55}, {picture.left() + 60, picture.bottom() - 28},
                             {picture.right(), picture.bottom() - 45}, picture.bottomRight()}));
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(QPointF(picture.right() - 18, picture.top() + 18), 9, 9);
    // The margin as a dotted line and the glue edge as a red dashed one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    p.drawRect(printable);
    p.setPen(QPen(QColor(200, 0, 0), 1.2, Qt::DashLine));
    p.drawLine(QPointF(picture.right(), printable.top()), QPointF(picture.right(), printable.bottom()));
    p.drawLine(QPointF(printable.left(), picture.bottom()), QPointF(printable.right(), picture.bottom()));
    // The painter is ended before the conversion, so every drawing step is in the image when it is
    // copied into the pixmap.
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace artwork
