#pragma once
// Emblems that several pictures share, drawn into a box of any size.
#include <QPainter>
#include <QRectF>

namespace artwork {

void drawPrinter(QPainter& p, const QRectF& box);
void drawTick(QPainter& p, const QRectF& box, const QColor& colour);
void drawArrow(QPainter& p, const QRectF& box, const QColor& colour); // pointing down
void drawScissors(QPainter& p, const QRectF& box, const QColor& colour);

} // namespace artwork
