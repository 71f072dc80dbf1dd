/*
 * Validates a DIB header once in make, caching its size, depth, row stride and a 256-entry colour
 * lookup. It then reads pixels straight from the caller's rows, which are never copied. hasRow and
 * rowFromTop turn rows counted from the top into stored bottom-up rows, offset by firstRow_. pixel
 * decodes one pixel by depth, and pick and toImage build pictures from chosen columns and rows.
 * The view keeps pointers into info and bits, so both must outlive it.
 */
#include "platform/gdi/dib_view.h"

#include <algorithm>
#include <numeric>

namespace gdi {

// Rounds the bit length up to whole 32-bit words. For example, 5 pixels of 24 bits are 120 bits,
// (120+31)/32 = 4 words, giving 16 bytes; 10 pixels of 1 bit give 4 bytes.
std::int64_t dibStride(std::int64_t width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

std::optional<DibView> DibView::make(const BITMAPINFO* info, const void* bits, UINT usage,
                                     int firstRow, int rowCount)
{
    if (!info || !bits || usage != DIB_RGB_COLORS)
        return std::nullopt;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight <= 0
        || h.biCompression != BI_RGB)
        return std::nullopt;
    if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24)
        return std::nullopt;

    DibView view;
    view.info_ = info;
    view.bits_ = static_cast<const BYTE*>(bits);
    view.width_ = h.biWidth;
    view.height_ = h.biHeight;
    view.bitCount_ = h.biBitCount;
    view.stride_ = dibStride(h.biWidth, h.biBitCount);
    view.firstRow_ = std::max(firstRow, 0);
    // A negative count means every row of the bitmap is given.
    view.rowCount_ = rowCount < 0 ? h.biHeight : rowCount;
    if (h.biBitCount <= 8) {
        const int maxColors = 1 << h.biBitCount;
        // A biClrUsed of 0 means a full table; larger counts are capped at what the depth can
        // address. Entries past the table are set to black, so any index a pixel holds reads a
        // defined colour.
        const int used = h.biClrUsed == 0 ? maxColors : int(std::min<DWORD>(h.biClrUsed, maxColors));
        // The colour table begins biSize bytes after the header, so headers longer than 40 bytes
        // are skipped over correctly.
        const auto* table = reinterpret_cast<const RGBQUAD*>(
            reinterpret_cast<const BYTE*>(info) + h.biSize);
        for (int i = 0; i < maxColors; ++i)
            view.colors_[i] = i < used ? qRgb(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue)
                                       : qRgb(0, 0, 0);
    }
    return view;
}

bool DibView::hasRow(int y) const
{
    // For example, with height 10, firstRow 4 and rowCount 3, stored rows 4..6 are given; these
    // are y = 5, 4 and 3.
    const int stored = height_ - 1 - y;
    return y >= 0 && y < height_ && stored >= firstRow_ && stored < firstRow_ + rowCount_;
}

const BYTE* DibView::rowFromTop(int y) const
{
    // The offset subtracts firstRow_ because bits begins at that stored row. In the same example,
    // y = 3 is stored row 6, which is the third row of bits. The 64-bit product keeps large
    // strides from overflowing.
    return bits_ + (std::int64_t(height_ - 1 - y) - firstRow_) * stride_;
}

QRgb DibView::pixel(int x, int y) const
{
    const BYTE* row = rowFromTop(y);
    switch (bitCount_) {
    case 24:
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 8:
        return colors_[row[x]];
    case 4:
        // Even x reads the high nibble. For example, x = 3 reads the low nibble of byte 1.
        return colors_[(x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F];
    default:
        // The leftmost pixel is the most significant bit. For example, x = 10 reads bit 5 of byte
        // 1.
        return colors_[(row[x / 8] >> (7 - x % 8)) & 1];
    }
}

QImage DibView::toImage(const QRect& rect) const
{
    // A negative width or height gives an empty list, and so an empty picture.
    std::vector<int> columns(std::size_t(std::max(rect.width(), 0)));
    std::vector<int> rows(std::size_t(std::max(rect.height(), 0)));
    std::iota(columns.begin(), columns.end(), rect.left());
    std::iota(rows.begin(), rows.end(), rect.top());
    return pick(columns, rows);
}

QImage DibView::pick(const std::vector<int>& columns, const std::vector<int>& rows) const
{
    const auto column = [this](int x) { return x >= 0 && x < width_; };
    // RGB32 is used only when every pixel comes from the bitmap. Otherwise ARGB32 is cleared to
    // transparent, so drawImage leaves the device untouched where the bitmap gives nothing.
    const bool inside = std::all_of(columns.begin(), columns.end(), column)
                        && std::all_of(rows.begin(), rows.end(), [this](int y) { return hasRow(y); });
    QImage image(int(columns.size()), int(rows.size()), inside ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // A zero-sized picture, or one that could not be allocated, is returned as it is.
    if (image.isNull())
        return image;
    if (!inside)
        image.fill(Qt::transparent);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (!hasRow(rows[j]))
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(j)));
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (column(columns[i]))
                out[i] = pixel(columns[i], rows[j]);
    }
    return image;
}

} // namespace gdi
