#pragma once
// Read access to a device-independent bitmap given as header with colour table and rows: its
// pixels as colours, rows counted from the top as on a device. The rows are stored bottom-up and
// padded to 4 bytes; 1-, 4- and 8-bit pixels are indices into the colour table (DIB_RGB_COLORS),
// 24-bit ones blue, green, red.
#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace gdi {

class DibView {
public:
    // Null for what we cannot read: a header shorter than 40 bytes, a width or height of 0 or
    // less, a depth other than 1, 4, 8 or 24, compression, or colours other than DIB_RGB_COLORS.
    // bits holds `rowCount` stored rows beginning with stored row `firstRow` (counted from the
    // bottom); the usual case is all rows from row 0.
    static std::optional<DibView> make(const BITMAPINFO* info, const void* bits, UINT usage,
                                       int firstRow = 0, int rowCount = -1);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitCount() const { return bitCount_; }

    // Whether row y (from the top) is in the rows given.
    bool hasRow(int y) const;
    // The colour of pixel (x, y), y from the top; x and y inside, the row given.
    QRgb pixel(int x, int y) const;
    // The part `rect` (y from the top) as a picture; what lies outside the bitmap or the rows
    // given comes out transparent.
    QImage toImage(const QRect& rect) const;
    // The picture whose pixel (i, j) is pixel (columns[i], rows[j]) (y from the top); what lies
    // outside the bitmap or the rows given comes out transparent. A picture reduced for a device
    // is picked this way without converting the whole source first.
    QImage pick(const std::vector<int>& columns, const std::vector<int>& rows) const;

private:
    const BYTE* rowFromTop(int y) const;

    const BITMAPINFO* info_ = nullptr;
    const BYTE* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 0;
    std::int64_t stride_ = 0;
    int firstRow_ = 0;
    int rowCount_ = 0;
    QRgb colors_[256] = {};
};

// Bytes of one stored row of a DIB, padded to 4 bytes.
std::int64_t dibStride(std::int64_t width, int bitCount);

} // namespace gdi
