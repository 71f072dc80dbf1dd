/*
 * Holds the shared painting helpers and a value-noise generator. lattice hashes a grid point and
 * seed to a number in [0, 1], valueNoise blends the four surrounding grid values with a smoothstep
 * curve, and cloud sums five octaves of it. The other helpers keep no state: blank canvases, the
 * serif font, centred text with an optional outline, colour mixing and the disabled look of a
 * glyph.
 */
#include "artwork/painting.h"

#include <QPainterPath>
#include <cmath>

namespace artwork {

namespace {

double lattice(int x, int y, unsigned seed)
{
    // Unsigned 32-bit arithmetic wraps by definition. Negative coordinates and overflow therefore
    // give a defined, repeatable hash for the same point and seed.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits, divided by their maximum, give a value in [0, 1] with both ends included.
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// This is smoothstep: 0 at 0, 1 at 1, 0.5 at 0.5, and flat at both ends so that cell borders leave
// no creases.
double smooth(double t) { return t * t * (3 - 2 * t); }

double valueNoise(double x, double y, unsigned seed)
{
    // std::floor keeps negative coordinates in the right cell, where truncation would not. For
    // example, x = -0.5 falls in cell -1 with a fraction of 0.5.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

} // namespace

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont serifFont(int pixelSize, bool bold)
{
    QFont font("Liberation Serif");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void drawEdgedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                   const QColor& ink, const QColor* edge, qreal edgeWidth)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // The text is centred horizontally by its advance width. Vertically, the baseline sits half of
    // ascent minus descent below the box centre.
    const QPointF baseline(box.center().x() - width / 2,
                           box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(baseline, font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked first and the fill painted over it, so only the outer half of the
    // edge pen stays visible.
    if (edge) {
        p.setPen(QPen(*edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
    p.restore();
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Each channel is rounded half away from zero. Mixing 0 and 255 at t = 0.5 gives 127.5, which
    // becomes 128.
    auto channel = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

double cloud(double x, double y, double scale, unsigned seed)
{
    double sum = 0, weight = 0, amplitude = 1, frequency = 1 / scale;
    // Each octave halves the amplitude, doubles the frequency and offsets the seed by 101.
    // Dividing by the amplitude sum of 1.9375 keeps the result in [0, 1].
    for (int octave = 0; octave < 5; ++octave) {
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + unsigned(octave) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum / weight;
}

QImage greyedOut(const QImage& glyph)
{
    QImage mask = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shape = blankImage(glyph.size());
    QImage shadow = blankImage(glyph.size());
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            // Pixels with alpha above 96 count as inside and the rest are dropped, so the grey
            // shape has hard edges.
            const int alpha = qAlpha(mask.pixel(x, y)) > 96 ? 255 : 0;
            if (!alpha)
                continue;
            shape.setPixel(x, y, qRgba(128, 128, 128, 255));
            // The white copy is shifted one pixel right and down, and pixels that would fall past
            // the border are skipped. The grey shape painted over it leaves white only along its
            // lower right.
            if (x + 1 < glyph.width() && y + 1 < glyph.height())
                shadow.setPixel(x + 1, y + 1, qRgba(255, 255, 255, 255));
        }
    QPainter p(&shadow);
    p.drawImage(0, 0, shape);
    return shadow;
}

} // namespace artwork
