#include "platform/printer/page_device.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/gdi/dib_view.h"
#include "platform/gdi/line_walk.h"
#include "platform/gdi/nearest_map.h"
#include "platform/gdi/text_font.h"
#include "platform/printer/image_placement.h"
#include "platform/printer/page_caps.h"

namespace printer {

namespace {

// More pixels than this since the last other drawing are sent at once (the guide lines of a
// sheet stay well below it), so the batch never holds a large part of a page.
constexpr std::size_t kPixelBatchLimit = 1 << 18;

// JPEG codes pictures in blocks of 16 x 16 pixels (8 x 8 without chroma subsampling), counted
// from the top-left corner. A photo that came from a JPEG file and goes in again on the same grid
// at the same quality comes out almost as it was; on another grid its blocks are coded anew, which
// costs exactness and bytes.
constexpr int kJpegBlock = 16;

int BlockLead(int start)
{
    return start > 0 ? start % kJpegBlock : 0;
}

} // namespace

QRectF OnDevicePixels(const QRectF& rect)
{
    constexpr qreal kInset = 1.0 / 64;
    return rect.adjusted(kInset, kInset, -kInset, -kInset);
}

int PageDevice::caps(int index) const
{
    return PageCaps(geometry_, index);
}

QSize PageDevice::size() const
{
    return QSize(geometry_.pageWidth, geometry_.pageHeight);
}

void PageDevice::flushPixels()
{
    if (pixels_.empty())
        return;
    for (const ColouredRect& r : pixels_.takeRects())
        paintRect(OnDevicePixels(r.rect), r.color);
}

void PageDevice::placeImage(const QRect& dest, const QImage& source, bool photo, QPoint lead)
{
    flushPixels();
    const PlacedImage placed = PlaceImage(dest, source, pageRect(), lead);
    if (!placed.image.isNull())
        paintImage(OnDevicePixels(placed.device), placed.visible, placed.image, photo);
}

void PageDevice::drawImage(const QRect& dest, const QImage& source)
{
    placeImage(dest, source, false);
}

void PageDevice::drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source)
{
    const bool photo = dib.bitCount() == 24;
    const bool keepGrid = photo && compressesPhotos();
    // A direction the device reduces is picked down to the destination's pixels here, from the
    // picture itself: a passport sheet puts a whole photograph into each small frame, and
    // converting it whole for every frame cost seconds. The other direction keeps the source's
    // resolution (and, for photographs, the source's block grid).
    const auto axis = [&](int destLength, int sourceStart, int sourceLength, int& lead) {
        std::vector<int> picks;
        if (destLength > 0 && destLength < sourceLength) {
            lead = 0;
            picks.resize(std::size_t(destLength));
            for (int d = 0; d < destLength; ++d)
                picks[std::size_t(d)] = sourceStart + gdi::nearestSourceIndex(d, sourceLength, destLength);
        } else {
            lead = keepGrid ? BlockLead(sourceStart) : 0;
            picks.resize(std::size_t(std::max(sourceLength + lead, 0)));
            std::iota(picks.begin(), picks.end(), sourceStart - lead);
        }
        return picks;
    };
    QPoint lead;
    const std::vector<int> columns = axis(dest.width(), source.left(), source.width(), lead.rx());
    const std::vector<int> rows = axis(dest.height(), source.top(), source.height(), lead.ry());
    placeImage(dest, dib.pick(columns, rows), photo, lead);
}

void PageDevice::fillRect(const QRect& rect, gdi::COLORREF color)
{
    const QRect visible = rect.intersected(pageRect());
    if (visible.isEmpty())
        return;
    flushPixels();
    paintRect(OnDevicePixels(visible), color);
}

void PageDevice::setPixel(int x, int y, gdi::COLORREF color)
{
    if (!pageRect().contains(x, y))
        return;
    pixels_.set(x, y, color);
    if (pixels_.size() > kPixelBatchLimit)
        flushPixels();
}

gdi::COLORREF PageDevice::pixel(int x, int y) const
{
    if (!pageRect().contains(x, y))
        return gdi::CLR_INVALID;
    gdi::COLORREF color = gdi::RGB(255, 255, 255);
    pixels_.lookup(x, y, &color);
    return color;
}

void PageDevice::line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen)
{
    // The layer's own walk gives the same pixels as on a raster device; the batch turns them
    // into rectangles, one for a whole line along a row or a column.
    flushPixels();
    const int width = std::max(pen.width, 1);
    gdi::walkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
        const gdi::COLORREF c = (pen.style == gdi::PS_DOT && (pen.phase + step) % 2 != 0) ? pen.gapColor : pen.color;
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx)
                setPixel(x + dx - width / 2, y + dy - width / 2, c);
    });
    flushPixels();
}

void PageDevice::text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    if (text.isEmpty())
        return;
    flushPixels();
    paintText(x, y, text, fontHeight, color);
}

QSize PageDevice::textExtent(const QString& text, int fontHeight) const
{
    return gdi::textExtentFor(text, fontHeight);
}

} // namespace printer
