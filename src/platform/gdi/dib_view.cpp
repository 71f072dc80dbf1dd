#include "platform/gdi/dib_view.h"

#include <algorithm>

namespace gdi {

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
    view.rowCount_ = rowCount < 0 ? h.biHeight : rowCount;
    if (h.biBitCount <= 8) {
        const int maxColors = 1 << h.biBitCount;
        const int used = h.biClrUsed == 0 ? maxColors : int(std::min<DWORD>(h.biClrUsed, maxColors));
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
    const int stored = height_ - 1 - y;
    return y >= 0 && y < height_ && stored >= firstRow_ && stored < firstRow_ + rowCount_;
}

const BYTE* DibView::rowFromTop(int y) const
{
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
        return colors_[(x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F];
    default:
        return colors_[(row[x / 8] >> (7 - x % 8)) & 1];
    }
}

QImage DibView::toImage(const QRect& rect) const
{
    const bool inside = QRect(0, 0, width_, height_).contains(rect)
                        && hasRow(rect.top()) && hasRow(rect.bottom());
    QImage image(rect.size(), inside ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    if (!inside)
        image.fill(Qt::transparent);
    for (int y = 0; y < rect.height(); ++y) {
        const int sy = rect.top() + y;
        if (!hasRow(sy))
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int from = std::max(rect.left(), 0);
        const int to = std::min(rect.left() + rect.width(), width_);
        for (int sx = from; sx < to; ++sx)
            out[sx - rect.left()] = pixel(sx, sy);
    }
    return image;
}

} // namespace gdi
