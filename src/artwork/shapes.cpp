/*
 * Draws four emblems into any box a caller gives. Each one saves the painter, adds grid(box) to
 * its current transform, draws in 16 x 16 grid units and restores the painter, so the caller's
 * pen, brush, transform and hints are unchanged afterwards. Pen widths of 16 / box width grid
 * units come out about one device pixel wide, whatever the box size.
 */
#include "artwork/shapes.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace artwork {

namespace {

// The shapes are drawn on a 16 x 16 grid and scaled into their box.
QTransform grid(const QRectF& box)
{
    // Translate first, then scale, so grid point g lands at box.left + g * width / 16. For a 60 x
    // 60 box at (66, 190), grid x 8 maps to 66 + 30 = 96.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / 16.0, box.height() / 16.0);
    return t;
}

} // namespace

void drawPrinter(QPainter& p, const QRectF& box)
{
    p.save();
    // Passing true combines the grid with the painter's existing transform instead of replacing
    // it, so a caller's own transform still applies.
    p.setTransform(grid(box), true);
    p.setRenderHint(QPainter::Antialiasing);
    // One device pixel in grid units, taken from the x scale only: a 16-wide box gives 1, a
    // 76-wide box about 0.21. A box that is not square gives a horizontal line that is not one
    // pixel thick.
    const qreal line = 16.0 / box.width();
    p.setPen(QPen(QColor(50, 50, 50), line));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 0.5, 8, 5)); // paper going in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(0.5, 5, 15, 7), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 10, 10, 5)); // printed sheet
    p.setPen(QPen(QColor(200, 0, 0), line));
    p.drawLine(QPointF(4.5, 12), QPointF(11.5, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 220, 60));
    p.drawEllipse(QRectF(12.5, 6.5, 1.8, 1.8));
    p.restore();
}

void drawTick(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.save();
    p.setTransform(grid(box), true);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(1, 9);
    tick.lineTo(4, 6.5);
    tick.lineTo(6.5, 10);
    tick.lineTo(13.5, 1);
    tick.lineTo(15.5, 3);
    tick.lineTo(6.5, 15);
    tick.closeSubpath();
    p.setPen(QPen(colour.darker(150), 16.0 / box.width()));
    p.setBrush(colour);
    p.drawPath(tick);
    p.restore();
}

void drawArrow(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.save();
    p.setTransform(grid(box), true);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 16.0 / box.width()));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({{5, 0.5}, {11, 0.5}, {11, 8}, {15, 8}, {8, 15.5}, {1, 8}, {5, 8}}));
    p.restore();
}

void drawScissors(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.save();
    p.setTransform(grid(box), true);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal line = 16.0 / box.width();
    // Two blades crossing at the pivot, and two finger rings.
    p.setPen(QPen(QColor(60, 60, 70), line));
    p.setBrush(QColor(215, 215, 225));
    p.drawPolygon(QPolygonF({{15.5, 1}, {14.5, 0.5}, {6.5, 9}, {8, 10.5}}));
    p.drawPolygon(QPolygonF({{15.5, 15}, {14.5, 15.5}, {6.5, 7}, {8, 5.5}}));
    // These ring and handle widths are fixed grid units, not the one-pixel width, so they thicken
    // as the box grows.
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.8, 1.5, 5.5, 5.5));
    p.drawEllipse(QRectF(0.8, 9, 5.5, 5.5));
    p.setPen(QPen(colour, 1.4));
    p.drawLine(QPointF(5.5, 5.5), QPointF(7.5, 8));
    p.drawLine(QPointF(5.5, 10.5), QPointF(7.5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(QRectF(7.2, 7.2, 1.6, 1.6));
    p.restore();
}

} // namespace artwork
