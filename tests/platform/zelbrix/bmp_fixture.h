#pragma once
// Builds bitmap files byte by byte, so a test can state exactly what a file claims and holds.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixture {

class Bytes {
public:
    Bytes& u8(std::uint32_t v) { data.push_back(std::uint8_t(v)); return *this; }
    Bytes& u16(std::uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& i32(std::int32_t v) { return u32(std::uint32_t(v)); }
    Bytes& raw(std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            u8(std::uint32_t(b));
        return *this;
    }
    Bytes& fill(std::size_t n, std::uint8_t v) { data.insert(data.end(), n, v); return *this; }
    void put32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data[at + i] = std::uint8_t(v >> (8 * i));
    }
    std::vector<std::uint8_t> data;
};

// What goes into a bitmap file with a 40-byte header; every field may lie.
struct BmpSpec {
    std::int32_t width = 4;
    std::int32_t height = 2;
    int bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t sizeImage = 0;
    int paletteEntries = -1;           // -1: as many as the depth has (none above 8 bits)
    std::vector<std::uint32_t> masks;  // written after the header when given
    std::vector<std::uint8_t> pixels;  // as stored; empty and uncompressed: zero rows of the right size
    std::int64_t offsetDelta = 0;      // added to the true pixel offset
};

inline std::vector<std::uint8_t> makeBmp(const BmpSpec& s)
{
    const int entries = s.paletteEntries >= 0 ? s.paletteEntries : (s.bitCount <= 8 ? 1 << s.bitCount : 0);
    const std::uint32_t offset = 14 + 40 + std::uint32_t(s.masks.size()) * 4 + std::uint32_t(entries) * 4;
    std::vector<std::uint8_t> pixels = s.pixels;
    if (pixels.empty() && s.width > 0 && (s.compression == 0 || s.compression == 3)) {
        const std::int64_t h = s.height < 0 ? -std::int64_t(s.height) : s.height;
        const std::int64_t stride = (std::int64_t(s.width) * s.bitCount + 31) / 32 * 4;
        if (stride * h < (1 << 24))
            pixels.assign(std::size_t(stride * h), 0);
    }
    Bytes b;
    b.raw({'B', 'M'}).u32(offset + std::uint32_t(pixels.size())).u32(0).u32(std::uint32_t(offset + s.offsetDelta));
    b.u32(40).i32(s.width).i32(s.height).u16(1).u16(std::uint32_t(s.bitCount)).u32(s.compression);
    b.u32(s.sizeImage).u32(2835).u32(2835).u32(s.colorsUsed).u32(0);
    for (std::uint32_t m : s.masks)
        b.u32(m);
    for (int i = 0; i < entries; ++i)
        b.u8(std::uint32_t(i * 7)).u8(std::uint32_t(i * 3)).u8(std::uint32_t(255 - i)).u8(0);
    b.data.insert(b.data.end(), pixels.begin(), pixels.end());
    return b.data;
}

} // namespace fixture
