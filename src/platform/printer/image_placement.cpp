/*
 * Works out where a stretched picture goes on the page and which of its pixels to keep, one
 * direction at a time, then builds the picked picture. PlaceAxis gives, for one direction, the
 * list of source indices, the device span they cover and the span they may paint. PlaceImage joins
 * the two directions into `device` and `visible` and copies the picked pixels row by row, leaving
 * each one either opaque or fully transparent.
 */
#include "platform/printer/image_placement.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/nearest_map.h"

namespace printer {

namespace {

// One direction of the placement: the source pixels that make up the placed image, the device
// span they cover and the part of it they may paint.
struct Axis {
    std::vector<int> sources;
    double deviceStart = 0;
    double deviceLength = 0;
    int visibleStart = 0;
    int visibleLength = 0;
};

// An enlarged direction keeps every source pixel, lead included, and shifts the span back so the
// lead falls before destStart: destLength 200, sourceLength 60 and lead 10 give own 50, scale 4,
// deviceStart destStart - 40 and deviceLength 240. A reduced direction keeps one nearest source
// pixel for each device pixel on the page.
Axis PlaceAxis(int destStart, int destLength, int sourceLength, int lead, int pageStart, int pageEnd)
{
    Axis axis;
    const int own = sourceLength - lead;
    // With no stretched pixels, `sources` stays empty and PlaceImage returns a null image.
    if (own <= 0)
        return axis;
    if (destLength >= own) {
        const double scale = double(destLength) / own;
        axis.deviceStart = destStart - lead * scale;
        axis.deviceLength = sourceLength * scale;
        axis.visibleStart = destStart;
        axis.visibleLength = destLength;
        axis.sources.resize(std::size_t(sourceLength));
        for (int s = 0; s < sourceLength; ++s)
            axis.sources[std::size_t(s)] = s;
        return axis;
    }
    // Clips dest to the page, so pixels off the page are never picked.
    const int first = std::max(destStart, pageStart);
    const int last = std::min(destStart + destLength, pageEnd);
    if (last <= first)
        return axis;
    axis.deviceStart = axis.visibleStart = first;
    axis.deviceLength = axis.visibleLength = last - first;
    axis.sources.resize(std::size_t(axis.visibleLength));
    for (int d = first; d < last; ++d)
        axis.sources[std::size_t(d - first)] = lead + gdi::nearestSourceIndex(d - destStart, own, destLength);
    return axis;
}

} // namespace

PlacedImage PlaceImage(const QRect& dest, const QImage& source, const QRect& page, QPoint lead)
{
    PlacedImage placed;
    // An empty dest, a null source or a dest off the page gives a null image.
    if (dest.isEmpty() || source.isNull() || !dest.intersects(page))
        return placed;
    const Axis x = PlaceAxis(dest.left(), dest.width(), source.width(), lead.x(), page.left(), page.left() + page.width());
    const Axis y = PlaceAxis(dest.top(), dest.height(), source.height(), lead.y(), page.top(), page.top() + page.height());
    if (x.sources.empty() || y.sources.empty())
        return placed;
    placed.device = QRectF(x.deviceStart, y.deviceStart, x.deviceLength, y.deviceLength);
    placed.visible = QRect(x.visibleStart, y.visibleStart, x.visibleLength, y.visibleLength);

    // As on the raster device, a source pixel with any opacity is drawn opaque, and a fully
    // transparent one leaves the page as it is.
    const bool alpha = source.hasAlphaChannel();
    const QImage from = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Holds only when both directions were enlarged, because a reduced direction picks fewer
    // pixels than the source has.
    const bool whole = int(x.sources.size()) == source.width() && int(y.sources.size()) == source.height();
    if (whole && !alpha) {
        placed.image = from;
        return placed;
    }
    QImage picked(int(x.sources.size()), int(y.sources.size()),
                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (from.isNull() || picked.isNull())
        return placed;
    for (int row = 0; row < picked.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y.sources[std::size_t(row)]));
        auto* out = reinterpret_cast<QRgb*>(picked.scanLine(row));
        for (int col = 0; col < picked.width(); ++col) {
            const QRgb c = in[x.sources[std::size_t(col)]];
            // A zero alpha becomes 0; any other alpha is forced to 255.
            out[col] = qAlpha(c) == 0 ? 0u : (c | 0xFF000000u);
        }
    }
    placed.image = picked;
    return placed;
}

} // namespace printer
