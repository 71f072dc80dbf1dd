/*
 * Paints the 33 by 33 program icon: a landscape poster in a 29 by 29 frame, divided into four
 * sheets, with a shadow along its right and bottom. programWindowIcon wraps the same picture in a
 * QIcon.
 */
#include "artwork/program_icon.h"

#include <QPolygonF>

#include "artwork/painting.h"

namespace artwork {

QPixmap programIcon()
{
    QImage image = blankImage({33, 33});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF poster(1.5, 1.5, 29, 29);
    // The picture: sky, sun, hills.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 240));
    p.drawRect(poster);
    p.setBrush(QColor(250, 210, 30));
    p.drawEllipse(QPointF(22, 9), 5, 5);
    p.setBrush(QColor(40, 140, 50));
    p.drawPolygon(QPolygonF({{1.5, 30.5}, {1.5, 20}, {10, 13}, {18, 21}, {24, 17}, {30.5, 22}, {30.5, 30.5}}));
    // Cut into four sheets that overlap at the glue edges.
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(16, 1.5), QPointF(16, 30.5));
    p.drawLine(QPointF(1.5, 16), QPointF(30.5, 16));
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(17.5, 1.5), QPointF(17.5, 30.5));
    p.drawLine(QPointF(1.5, 17.5), QPointF(30.5, 17.5));
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(poster);
    // Its shadow.
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.4));
    // The shadow lines lie at 31.8, just outside the frame's right and bottom edges at 30.5.
    p.drawLine(QPointF(3, 31.8), QPointF(31.8, 31.8));
    p.drawLine(QPointF(31.8, 3), QPointF(31.8, 31.8));
    p.end();
    return QPixmap::fromImage(image);
}

QIcon programWindowIcon()
{
    return QIcon(programIcon());
}

} // namespace artwork
