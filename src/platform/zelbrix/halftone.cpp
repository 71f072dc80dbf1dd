// Halftoned copies for palette screens: an 8-bit picture on the library's fixed palette, made by
// an ordered dither; the scaled variant picks the nearest source pixel first.
#include <cstring>
#include <vector>

#include "platform/zelbrix/library_palettes.h"
#include "platform/zelbrix/picture_info.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// The colour of a source pixel as (blue, green, red), whatever its depth.
gdi::RGBQUAD colourAt(const TDib& dib, const zelbrix::PictureInfo& info, int x, int y)
{
    const std::uint32_t v = getpixel(dib, x, y);
    if (info.bitCount == 24)
        return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), 0};
    return dib.BitmapInfo->bmiColors[v];
}

void halftone(TDib& out, const TDib& source, int width, int height)
{
    std::memset(&out, 0, sizeof out);
    const auto info = zelbrix::pictureInfo(source);
    if (!info || width < 1 || height < 1)
        return;
    const auto& palette = zelbrix::halftonePalette();
    std::vector<std::uint8_t> sourceInfo(sizeof(gdi::BITMAPINFOHEADER) + sizeof palette);
    std::memcpy(sourceInfo.data() + sizeof(gdi::BITMAPINFOHEADER), palette.data(), sizeof palette);
    newdib(out, width, height, 8, reinterpret_cast<const gdi::BITMAPINFO*>(sourceInfo.data()), 256);
    const auto outInfo = zelbrix::pictureInfo(out);
    if (!outInfo)
        return;
    for (int y = 0; y < height; ++y) {
        const int sy = int(std::int64_t(y) * info->height / height);
        std::uint8_t* row = zelbrix::rowFromTop(out, *outInfo, y);
        for (int x = 0; x < width; ++x) {
            const int sx = int(std::int64_t(x) * info->width / width);
            const gdi::RGBQUAD c = colourAt(source, *info, sx, sy);
            row[x] = zelbrix::halftoneIndex(c.rgbRed, c.rgbGreen, c.rgbBlue, x, y);
        }
    }
}

} // namespace

void DIBHalftoneDIB(TDib& out, TDib source)
{
    const auto info = zelbrix::pictureInfo(source);
    if (!info) {
        std::memset(&out, 0, sizeof out);
        return;
    }
    halftone(out, source, info->width, info->height);
}

void DIBHalftoneDIBXY(TDib& out, TDib source, int width, int height)
{
    halftone(out, source, width, height);
}
