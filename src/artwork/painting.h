#pragma once
// Small drawing helpers shared by the pictures: blank canvases, the serif face, text with an edge,
// the disabled look of a glyph and a deterministic cloud texture.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artwork {

// A transparent picture to paint on.
QImage blankImage(QSize size);
// Liberation Serif at a pixel size, bold unless asked otherwise.
QFont serifFont(int pixelSize, bool bold = true);
// Text centred in box; with an edge colour the letters are outlined first.
void drawEdgedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& ink, const QColor* edge, qreal edgeWidth = 2.5);
// Linear mix of two colours, t from 0 (a) to 1 (b).
QColor mix(const QColor& a, const QColor& b, double t);
// Fractal noise in [0, 1] at (x, y) with feature size `scale` pixels, the same for the same seed.
double cloud(double x, double y, double scale, unsigned seed);
// The grey, sunken look of a glyph for a disabled button: its shape in grey over a white shadow.
QImage greyedOut(const QImage& glyph);

} // namespace artwork
