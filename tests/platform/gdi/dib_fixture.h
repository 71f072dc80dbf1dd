#pragma once
// Device-independent bitmaps built in memory for the tests: header, colour table and bottom-up
// rows, filled from a function of (x, y from the top).
#include <QImage>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace gdi::test {

struct TestDib {
    std::vector<std::uint8_t> infoBytes;
    std::vector<std::uint8_t> bits;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int stride = 0;

    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(infoBytes.data()); }
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(infoBytes.data()); }
    RGBQUAD* colors() { return reinterpret_cast<RGBQUAD*>(infoBytes.data() + 40); }
};

// value(x, y) is the index (1, 4, 8 bits) or 0x00RRGGBB (24 bits) of pixel (x, y from the top).
// Paletted bitmaps get a colour table in which every entry differs.
inline TestDib makeDib(int width, int height, int bitCount,
                       const std::function<std::uint32_t(int, int)>& value)
{
    TestDib dib;
    dib.width = width;
    dib.height = height;
    dib.bitCount = bitCount;
    dib.stride = (width * bitCount + 31) / 32 * 4;
    const int colors = bitCount <= 8 ? 1 << bitCount : 0;
    dib.infoBytes.assign(40 + 4 * std::max(colors, 1), 0);
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = WORD(bitCount);
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(dib.stride * height);
    std::memcpy(dib.infoBytes.data(), &h, sizeof h);
    for (int i = 0; i < colors; ++i) {
        // Distinct colours for every index, also for 256 entries.
        dib.colors()[i] = RGBQUAD{BYTE(255 - i), BYTE((i * 37) & 0xFF), BYTE(i), 0};
    }
    dib.bits.assign(std::size_t(dib.stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.bits.data() + std::size_t(height - 1 - y) * dib.stride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            switch (bitCount) {
            case 24:
                row[3 * x] = BYTE(v);
                row[3 * x + 1] = BYTE(v >> 8);
                row[3 * x + 2] = BYTE(v >> 16);
                break;
            case 8:
                row[x] = BYTE(v);
                break;
            case 4:
                row[x / 2] |= BYTE((v & 0x0F) << (x % 2 == 0 ? 4 : 0));
                break;
            default:
                row[x / 8] |= BYTE((v & 1) << (7 - x % 8));
                break;
            }
        }
    }
    return dib;
}

// The colour the bitmap shows at (x, y from the top), as a device reads it back.
inline COLORREF dibColor(const TestDib& dib, int x, int y,
                         const std::function<std::uint32_t(int, int)>& value)
{
    const std::uint32_t v = value(x, y);
    if (dib.bitCount == 24)
        return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v));
    const RGBQUAD c = reinterpret_cast<const RGBQUAD*>(dib.infoBytes.data() + 40)[v];
    return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
}

} // namespace gdi::test
