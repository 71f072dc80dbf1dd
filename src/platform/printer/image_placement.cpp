#include "platform/printer/image_placement.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/nearest_map.h"

namespace printer {

namespace {

// One direction of the placement: the source pixels that make up the placed image and the
// device span they cover.
struct Axis {
    std::vector<int> sources;
    int deviceStart = 0;
    int deviceLength = 0;
};

Axis PlaceAxis(int destStart, int destLength, int sourceLength, int pageStart, int pageEnd)
{
    Axis axis;
    if (destLength >= sourceLength) {
        axis.deviceStart = destStart;
        axis.deviceLength = destLength;
        axis.sources.resize(std::size_t(sourceLength));
        for (int s = 0; s < sourceLength; ++s)
            axis.sources[std::size_t(s)] = s;
        return axis;
    }
    const int first = std::max(destStart, pageStart);
    const int last = std::min(destStart + destLength, pageEnd);
    if (last <= first)
        return axis;
    axis.deviceStart = first;
    axis.deviceLength = last - first;
    axis.sources.resize(std::size_t(axis.deviceLength));
    for (int d = first; d < last; ++d)
        axis.sources[std::size_t(d - first)] = gdi::nearestSourceIndex(d - destStart, sourceLength, destLength);
    return axis;
}

} // namespace

PlacedImage PlaceImage(const QRect& dest, const QImage& source, const QRect& page)
{
    PlacedImage placed;
    if (dest.isEmpty() || source.isNull() || !dest.intersects(page))
        return placed;
    const Axis x = PlaceAxis(dest.left(), dest.width(), source.width(), page.left(), page.left() + page.width());
    const Axis y = PlaceAxis(dest.top(), dest.height(), source.height(), page.top(), page.top() + page.height());
    if (x.sources.empty() || y.sources.empty())
        return placed;
    placed.device = QRect(x.deviceStart, y.deviceStart, x.deviceLength, y.deviceLength);

    // As on the raster device, a source pixel with any opacity is drawn opaque, and a fully
    // transparent one leaves the page as it is.
    const bool alpha = source.hasAlphaChannel();
    const QImage from = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage picked(int(x.sources.size()), int(y.sources.size()),
                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (from.isNull() || picked.isNull())
        return placed;
    for (int row = 0; row < picked.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y.sources[std::size_t(row)]));
        auto* out = reinterpret_cast<QRgb*>(picked.scanLine(row));
        for (int col = 0; col < picked.width(); ++col) {
            const QRgb c = in[x.sources[std::size_t(col)]];
            out[col] = qAlpha(c) == 0 ? 0u : (c | 0xFF000000u);
        }
    }
    placed.image = picked;
    return placed;
}

} // namespace printer
