#pragma once
// Single pixels, y counted from the top row; coordinates outside the picture read 0 and write
// nothing. Inline, since picture operations call them for every pixel and only a few fields of the
// record copy are read.
#include <cstdint>

#include "platform/zelbrix/tdib.h"

namespace zelbrix::detail {

// The start of picture row y, or null when (x, y) lies outside the picture.
inline std::uint8_t* rowAt(const TDib& dib, int x, int y, int& bitCount)
{
    if (!dib.Bits || !dib.BitmapInfo)
        return nullptr;
    const gdi::BITMAPINFOHEADER& h = dib.BitmapInfo->bmiHeader;
    if (x < 0 || y < 0 || x >= h.biWidth || y >= h.biHeight)
        return nullptr;
    bitCount = h.biBitCount;
    return dib.Bits + std::int64_t(h.biHeight - 1 - y) * dib.BytesPerLine;
}

} // namespace zelbrix::detail

[[gnu::always_inline]] inline std::uint32_t getpixel(TDib dib, int x, int y)
{
    int bits = 0;
    const std::uint8_t* row = zelbrix::detail::rowAt(dib, x, y, bits);
    if (!row)
        return 0;
    switch (bits) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (x & 1) ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4;
    case 8: return row[x];
    case 24: {
        const std::uint8_t* p = row + std::int64_t(x) * 3;
        return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
    }
    default: return 0;
    }
}

[[gnu::always_inline]] inline void setpixel(TDib dib, int x, int y, std::uint32_t value)
{
    int bits = 0;
    std::uint8_t* row = zelbrix::detail::rowAt(dib, x, y, bits);
    if (!row)
        return;
    switch (bits) {
    case 1: {
        const auto mask = std::uint8_t(0x80 >> (x & 7));
        row[x >> 3] = std::uint8_t((value & 1) ? row[x >> 3] | mask : row[x >> 3] & ~mask);
        break;
    }
    case 4: {
        std::uint8_t& b = row[x >> 1];
        b = (x & 1) ? std::uint8_t((b & 0xF0) | (value & 0x0F)) : std::uint8_t((b & 0x0F) | ((value & 0x0F) << 4));
        break;
    }
    case 8: row[x] = std::uint8_t(value); break;
    case 24: {
        std::uint8_t* p = row + std::int64_t(x) * 3;
        p[0] = std::uint8_t(value);
        p[1] = std::uint8_t(value >> 8);
        p[2] = std::uint8_t(value >> 16);
        break;
    }
    default: break;
    }
}
