#pragma once
// A text as the layer's font lays it out (the font the canvas measures with, see text_font.h):
// its glyphs, each with the origin it is drawn at, so that a page description can draw each
// glyph's outline. The same key names the same outline, wherever the glyph stands.
#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <vector>

namespace printer {

struct PlacedGlyph {
    QRawFont font;
    quint32 index = 0;
    QByteArray key;
    // The glyph's origin on the baseline, from the text cell's top-left corner.
    QPointF origin;

    // The outline around the origin, y down, in device pixels.
    QPainterPath outline() const { return font.pathForGlyph(index); }
};

std::vector<PlacedGlyph> TextGlyphs(const QString& text, int cellHeight);

} // namespace printer
