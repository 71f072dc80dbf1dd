#pragma once
// Pixels of one stored row at each depth, for loops that walk whole rows: the same values and
// nibble and bit order as getpixel and setpixel (4 bits: even columns in the high nibble; 1 bit:
// the leftmost pixel in the most significant bit), without their per-pixel bounds tests.
#include <cstdint>

#include "platform/zelbrix/tdib.h"

namespace retouch::packed {

template <int Bits>
struct Pixels;

template <>
struct Pixels<1> {
    static std::uint32_t get(const std::uint8_t* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1u; }
    static void put(std::uint8_t* row, int x, std::uint32_t v)
    {
        const auto mask = std::uint8_t(0x80 >> (x & 7));
        row[x >> 3] = std::uint8_t((v & 1) ? row[x >> 3] | mask : row[x >> 3] & ~mask);
    }
};

template <>
struct Pixels<4> {
    static std::uint32_t get(const std::uint8_t* row, int x) { return (x & 1) ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4; }
    static void put(std::uint8_t* row, int x, std::uint32_t v)
    {
        std::uint8_t& b = row[x >> 1];
        b = (x & 1) ? std::uint8_t((b & 0xF0) | (v & 0x0F)) : std::uint8_t((b & 0x0F) | ((v & 0x0F) << 4));
    }
};

template <>
struct Pixels<8> {
    static std::uint32_t get(const std::uint8_t* row, int x) { return row[x]; }
    static void put(std::uint8_t* row, int x, std::uint32_t v) { row[x] = std::uint8_t(v); }
};

template <>
struct Pixels<24> {
    static std::uint32_t get(const std::uint8_t* row, int x)
    {
        const std::uint8_t* p = row + std::int64_t(x) * 3;
        return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
    }
    static void put(std::uint8_t* row, int x, std::uint32_t v)
    {
        std::uint8_t* p = row + std::int64_t(x) * 3;
        p[0] = std::uint8_t(v);
        p[1] = std::uint8_t(v >> 8);
        p[2] = std::uint8_t(v >> 16);
    }
};

// Picture row y counted from the top (stored row H - 1 - y).
inline std::uint8_t* rowFromTop(const TDib& dib, int y)
{
    return dib.Bits + std::int64_t(dib.BitmapInfo->bmiHeader.biHeight - 1 - y) * dib.BytesPerLine;
}

// Calls f.template operator()<Bits>() for the picture's depth; false for any other depth.
template <typename F>
bool forDepth(int bitCount, F&& f)
{
    switch (bitCount) {
    case 1: f.template operator()<1>(); return true;
    case 4: f.template operator()<4>(); return true;
    case 8: f.template operator()<8>(); return true;
    case 24: f.template operator()<24>(); return true;
    default: return false;
    }
}

} // namespace retouch::packed
