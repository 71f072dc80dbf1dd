/*
 * tabIcon makes a 16 x 16 blank image, switches on the enum to one of seven drawing helpers and
 * returns the result as a pixmap. Six helpers draw in pixel coordinates. Print reuses drawPrinter
 * from shapes, scaled into a box. Within each helper, later shapes cover earlier ones, so the
 * order of the calls decides what shows.
 */
#include "artwork/tab_icons.h"

#include <QPainterPath>
#include <QPolygonF>

#include "artwork/painting.h"
#include "artwork/shapes.h"

namespace artwork {

namespace {

void drawLoad(QPainter& p)
{
    // An opened folder with a small picture sticking out.
    p.setPen(QPen(QColor(90, 60, 0), 1));
    p.setBrush(QColor(230, 190, 60));
    p.drawRect(QRectF(1.5, 4.5, 12, 9));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(4.5, 1.5, 8, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 40));
    p.drawPolygon(QPolygonF({{5, 7}, {8, 4}, {12, 7}}));
    p.setPen(QPen(QColor(90, 60, 0), 1));
    p.setBrush(QColor(250, 215, 90));
    // The front flap is drawn after the picture, so it hides the picture's lower part and the
    // picture seems to stick out of the folder.
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {4.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}}));
}

void drawScan(QPainter& p)
{
    // A flat-bed scanner with its light bar.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(190, 190, 195));
    p.drawRect(QRectF(0.5, 7.5, 15, 6));
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(0.5, 4.5, 15, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 230, 80));
    // The light bar lies inside the scanner body drawn before it, and the Qt::NoPen before it
    // leaves it without an outline.
    p.drawRect(QRectF(2, 9, 12, 2));
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QRectF(12, 11.5, 2, 1.5));
}

void drawRetouch(QPainter& p)
{
    // A brush over a picture.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(160, 200, 240));
    p.drawRect(QRectF(0.5, 5.5, 10, 9));
    p.setPen(QPen(QColor(120, 70, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 1.5), QPointF(8, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    // The paint blob comes last, so it sits over both the picture and the end of the brush line.
    p.drawEllipse(QRectF(4.5, 8, 4.5, 4.5));
}

void drawSettings(QPainter& p)
{
    // A sheet with its dotted margin.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 2.5, 7, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(QRectF(11, 3, 1.5, 11));
}

void drawSize(QPainter& p)
{
    // Four sheets of a poster with a double arrow.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            p.drawRect(QRectF(0.5 + 7 * i, 0.5 + 7 * j, 7, 7));
    p.setPen(QPen(QColor(200, 0, 0), 1.6));
    p.drawLine(QPointF(3, 12), QPointF(12, 3));
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{13.5, 1.5}, {8.5, 2.5}, {12.5, 6.5}}));
    // One arrowhead goes at each end of the diagonal line from (3, 12) to (12, 3), which makes it
    // a double arrow.
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {2.5, 8.5}, {6.5, 12.5}}));
}

void drawPassport(QPainter& p)
{
    // Four small portraits.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // A step of 8 with 7-wide frames leaves a one-pixel gap between the portraits.
            const QRectF frame(0.5 + 8 * i, 0.5 + 8 * j, 7, 7);
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(200, 225, 245));
            p.drawRect(frame);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 120, 80));
            p.drawEllipse(QRectF(frame.left() + 2, frame.top() + 1, 3, 3));
            p.drawRect(QRectF(frame.left() + 1.5, frame.top() + 4.5, 4, 2.5));
        }
}

} // namespace

QPixmap tabIcon(TabIcon icon)
{
    QImage image = blankImage({16, 16});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case TabIcon::Load: drawLoad(p); break;
    case TabIcon::Scan: drawScan(p); break;
    case TabIcon::Retouch: drawRetouch(p); break;
    case TabIcon::Settings: drawSettings(p); break;
    case TabIcon::Size: drawSize(p); break;
    // A 16-wide box makes drawPrinter's pen exactly one pixel wide, while its grid is squeezed
    // vertically to 14/16 and moved one pixel down.
    case TabIcon::Print: drawPrinter(p, QRectF(0, 1, 16, 14)); break;
    case TabIcon::Passport: drawPassport(p); break;
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace artwork
