/*
 * Implements the in-memory raster device on an RGB32 QImage that each drawing call writes pixel by
 * pixel. Every colour passes through mapColor, which at 8 bits or fewer swaps it for the nearest
 * entry of the realised palette and caches the answer. realizePalette replaces the palette and
 * empties that cache. Image and DIB stretches share one template that maps destination pixels to
 * source pixels with nearestSourceIndex and skips fully transparent samples. Lines follow
 * walkLine, and text is drawn into a transparent scratch image whose covered pixels are then set
 * to the text colour.
 */
#include "platform/gdi/raster_device.h"

#include <QPainter>
#include <algorithm>

#include "platform/gdi/default_palette.h"
#include "platform/gdi/dib_view.h"
#include "platform/gdi/line_walk.h"
#include "platform/gdi/nearest_map.h"
#include "platform/gdi/nearest_palette.h"
#include "platform/gdi/text_font.h"

namespace gdi {

namespace {

// Cap on cached colour mappings. Reaching it empties the whole cache instead of evicting single
// entries.
constexpr qsizetype kMappedColoursKept = 1 << 16;

QRgb toRgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF toColorRef(QRgb c)
{
    return RGB(BYTE(qRed(c)), BYTE(qGreen(c)), BYTE(qBlue(c)));
}

} // namespace

RasterDevice::RasterDevice(int width, int height, int bitsPerPixel)
    : size_(std::max(width, 0), std::max(height, 0)), bitsPerPixel_(bitsPerPixel)
{
    if (!size_.isEmpty()) {
        // For a huge size the image can come back null. The fill is then skipped and isValid
        // reports false.
        surface_ = QImage(size_, QImage::Format_RGB32);
        if (!surface_.isNull())
            surface_.fill(Qt::white);
    }
    // At 1 bit only black and white are available at first; from 2 to 8 bits the default palette
    // is used.
    if (bitsPerPixel_ == 1)
        palette_ = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    else if (bitsPerPixel_ <= 8)
        palette_ = defaultPaletteEntries();
}

int RasterDevice::caps(int index) const
{
    switch (index) {
    case BITSPIXEL:
        return bitsPerPixel_;
    case PLANES:
        return 1;
    case RASTERCAPS:
        // RC_PALETTE is added from the depth, so setRasterCaps cannot take it away from a palette
        // device.
        return rasterCaps_ | (bitsPerPixel_ <= 8 ? RC_PALETTE : 0);
    case LOGPIXELSX:
        return dpiX_;
    case LOGPIXELSY:
        return dpiY_;
    case HORZRES:
    case PHYSICALWIDTH:
        return size_.width();
    case VERTRES:
    case PHYSICALHEIGHT:
        return size_.height();
    default:
        return 0;
    }
}

void RasterDevice::setLogPixels(int dpiX, int dpiY)
{
    dpiX_ = dpiX;
    dpiY_ = dpiY;
}

void RasterDevice::realizePalette(const PALETTEENTRY* entries, int count)
{
    if (bitsPerPixel_ > 8 || !entries || count <= 0)
        return;
    // Keeps at most 2^depth entries: a 4-bit device realising 256 entries keeps the first 16.
    const int n = std::min(count, 1 << bitsPerPixel_);
    palette_.assign(entries, entries + n);
    // Cached mappings were made against the old palette.
    mapped_.clear();
}

QRgb RasterDevice::mapColor(QRgb color)
{
    // Alpha is forced opaque, so cache keys and direct-colour results ignore the caller's alpha.
    color |= 0xFF000000u;
    if (bitsPerPixel_ > 8)
        return color;
    const auto found = mapped_.constFind(color);
    if (found != mapped_.constEnd())
        return *found;
    const PALETTEENTRY& e =
        palette_[nearestPaletteIndex(palette_.data(), int(palette_.size()), qRed(color),
                                     qGreen(color), qBlue(color))];
    const QRgb result = qRgb(e.peRed, e.peGreen, e.peBlue);
    // A photo drawn straight onto a palette device has millions of colours: keep the cache small.
    if (mapped_.size() >= kMappedColoursKept)
        mapped_.clear();
    mapped_.insert(color, result);
    return result;
}

void RasterDevice::put(int x, int y, QRgb mapped)
{
    // Points off the surface, and any point on a null surface, are dropped, so lines and text may
    // run past the edges.
    if (surface_.valid(x, y))
        reinterpret_cast<QRgb*>(surface_.scanLine(y))[x] = mapped;
}

template <typename Sample>
void RasterDevice::stretch(const QRect& dest, int srcWidth, int srcHeight, Sample&& sample)
{
    // Only the visible part of dest is walked, but indices are computed against the full dest, so
    // clipping does not shift which source pixels are sampled.
    const QRect visible = dest.intersected(surface_.rect());
    if (visible.isEmpty() || srcWidth <= 0 || srcHeight <= 0)
        return;
    // Source columns are worked out once and reused on every row.
    std::vector<int> columns(visible.width());
    for (int i = 0; i < visible.width(); ++i)
        columns[i] = nearestSourceIndex(visible.left() + i - dest.left(), srcWidth, dest.width());
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const int sy = nearestSourceIndex(y - dest.top(), srcHeight, dest.height());
        auto* row = reinterpret_cast<QRgb*>(surface_.scanLine(y)) + visible.left();
        for (int i = 0; i < visible.width(); ++i) {
            const QRgb c = sample(columns[i], sy);
            // A sample with alpha 0 leaves the pixel as it was; any other alpha is drawn opaque.
            if (qAlpha(c) != 0)
                row[i] = mapColor(c);
        }
    }
}

void RasterDevice::drawImage(const QRect& dest, const QImage& source)
{
    if (source.isNull())
        return;
    // A 32-bit format lets the sampler read raw QRgb values; an image without alpha becomes RGB32,
    // whose alpha is 0xFF.
    const QImage image = source.convertToFormat(
        source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    stretch(dest, image.width(), image.height(), [&image](int sx, int sy) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx];
    });
}

void RasterDevice::drawDib(const QRect& dest, const DibView& dib, const QRect& source)
{
    stretch(dest, source.width(), source.height(), [&](int sx, int sy) -> QRgb {
        const int x = source.left() + sx;
        const int y = source.top() + sy;
        if (x < 0 || x >= dib.width() || !dib.hasRow(y))
            return 0; // transparent: outside the bitmap nothing is drawn
        return dib.pixel(x, y);
    });
}

void RasterDevice::fillRect(const QRect& rect, COLORREF color)
{
    const QRect visible = rect.intersected(surface_.rect());
    if (visible.isEmpty())
        return;
    // Mapped once for the whole rectangle rather than per pixel.
    const QRgb c = mapColor(toRgb(color));
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(surface_.scanLine(y));
        std::fill(row + visible.left(), row + visible.left() + visible.width(), c);
    }
}

void RasterDevice::setPixel(int x, int y, COLORREF color)
{
    put(x, y, mapColor(toRgb(color)));
}

COLORREF RasterDevice::pixel(int x, int y) const
{
    if (!surface_.valid(x, y))
        return CLR_INVALID;
    // On a palette device the stored value is already the entry's colour, so reading it back gives
    // that colour.
    return toColorRef(surface_.pixel(x, y));
}

void RasterDevice::line(int x1, int y1, int x2, int y2, const PenSpec& pen)
{
    const QRgb on = mapColor(toRgb(pen.color));
    const QRgb off = mapColor(toRgb(pen.gapColor));
    const int width = std::max(pen.width, 1);
    walkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
        // A dotted pen alternates pen and gap colour per pixel, counted from pen.phase. With phase
        // 1 the line starts with the gap.
        const QRgb c = (pen.style == PS_DOT && (pen.phase + step) % 2 != 0) ? off : on;
        // A wider pen sets a square of its width around each pixel of the line.
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx)
                put(x + dx - width / 2, y + dy - width / 2, c);
    });
}

void RasterDevice::text(int x, int y, const QString& text, int fontHeight, COLORREF color)
{
    const QSize extent = textExtent(text, fontHeight);
    // Empty text has zero width, so nothing is drawn.
    if (extent.isEmpty())
        return;
    // Drawn into a scratch image first, so only coverage is taken from the glyphs and every
    // covered pixel gets the one mapped colour.
    QImage glyphs(extent, QImage::Format_ARGB32);
    glyphs.fill(Qt::transparent);
    const QFont font = fontForCellHeight(fontHeight);
    {
        QPainter painter(&glyphs);
        painter.setFont(font);
        painter.setPen(QColor(toRgb(color)));
        // The baseline sits at the ascent, so y is the top of the character cell.
        painter.drawText(0, QFontMetrics(font).ascent(), text);
    }
    const QRgb c = mapColor(toRgb(color));
    for (int j = 0; j < glyphs.height(); ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(j));
        for (int i = 0; i < glyphs.width(); ++i)
            if (qAlpha(row[i]) != 0)
                put(x + i, y + j, c);
    }
}

QSize RasterDevice::textExtent(const QString& text, int fontHeight) const
{
    return textExtentFor(text, fontHeight);
}

} // namespace gdi
