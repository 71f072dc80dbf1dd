#pragma once
// The header step of reading a bitmap file: everything about the picture that the file claims,
// checked against the file's own size before any pixel memory is allocated.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace zelbrix::bmp {

struct BmpHeader {
    int width = 0;
    int height = 0;          // always positive
    bool topDown = false;
    int bitCount = 0;        // 1, 4, 8, 16, 24 or 32 as stored in the file
    std::uint32_t compression = gdi::BI_RGB;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue for 16 and 32 bits
    std::vector<gdi::RGBQUAD> palette;    // the colours of a paletted picture
    std::size_t pixelOffset = 0;
    std::size_t pixelBytes = 0; // the rows' size, or the compressed body's
    std::int32_t fileStride = 0;

    int targetBits() const { return bitCount > 8 ? 24 : bitCount; }
};

std::optional<BmpHeader> parseHeader(std::span<const std::uint8_t> file);

} // namespace zelbrix::bmp
