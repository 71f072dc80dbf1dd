#include "installer/windows/button_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace quillset {

namespace {

constexpr int kSide = 16;

// Draws the picture twice: in its colours, and in grey for the disabled button.
QPixmap TwoImages(const std::function<void(QPainter&, bool grey)>& draw)
{
    QPixmap pixmap(2 * kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, false);
    painter.translate(kSide, 0);
    draw(painter, true);
    return pixmap;
}

QColor Shade(const QColor& colour, bool grey)
{
    if (!grey)
        return colour;
    const int level = 96 + qGray(colour.rgb()) / 2;
    return QColor(level, level, level);
}

} // namespace

QPixmap CheckMarkGlyph()
{
    return TwoImages([](QPainter& p, bool grey) {
        QPainterPath tick;
        tick.moveTo(1.5, 8.5);
        tick.lineTo(6, 13.5);
        tick.lineTo(14.5, 2.5);
        p.setPen(QPen(Shade(QColor(200, 0, 0), grey), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    });
}

QPixmap ProhibitionGlyph()
{
    return TwoImages([](QPainter& p, bool grey) {
        p.setPen(QPen(Shade(Qt::black, grey), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 4), QPointF(8, 9.5));
        p.drawPoint(QPointF(8, 12.5));
        p.setPen(QPen(Shade(QColor(210, 0, 0), grey), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(3.6, 3.6), QPointF(12.4, 12.4));
    });
}

QPixmap FolderTreeGlyph()
{
    return TwoImages([](QPainter& p, bool grey) {
        const auto folder = [&](qreal x, qreal y) {
            p.setPen(QPen(Shade(QColor(128, 96, 0), grey), 1));
            p.setBrush(Shade(QColor(240, 200, 60), grey));
            QPainterPath shape;
            shape.moveTo(x, y + 1);
            shape.lineTo(x + 2.5, y + 1);
            shape.lineTo(x + 3.5, y);
            shape.lineTo(x + 7, y);
            shape.lineTo(x + 7, y + 5);
            shape.lineTo(x, y + 5);
            shape.closeSubpath();
            p.drawPath(shape);
        };
        p.setPen(QPen(Shade(Qt::darkGray, grey), 1, Qt::DotLine));
        p.drawLine(QPointF(3.5, 6), QPointF(3.5, 13.5));
        p.drawLine(QPointF(3.5, 13.5), QPointF(7, 13.5));
        folder(0.5, 0.5);
        folder(7.5, 10.5);
    });
}

QIcon GlyphIcon(const QPixmap& twoImages)
{
    const int half = twoImages.width() / 2;
    QIcon icon;
    icon.addPixmap(twoImages.copy(0, 0, half, twoImages.height()), QIcon::Normal);
    icon.addPixmap(twoImages.copy(half, 0, half, twoImages.height()), QIcon::Disabled);
    return icon;
}

} // namespace quillset
