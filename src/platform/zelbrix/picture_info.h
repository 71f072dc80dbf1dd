#pragma once
// What the library and the writers check before they touch a picture record given to them.
#include <cstdint>
#include <optional>

#include "platform/zelbrix/tdib.h"

namespace zelbrix {

struct PictureInfo {
    int width;
    int height;
    int bitCount; // 1, 4, 8 or 24
    std::int32_t bytesPerLine;
    int paletteCount; // 2, 16, 256, or 0 for 24 bits
};

// nullopt unless the record holds a picture whose header, depth and stride agree.
std::optional<PictureInfo> pictureInfo(const TDib& dib);

// The stored bytes of picture row y counted from the top.
inline std::uint8_t* rowFromTop(const TDib& dib, const PictureInfo& info, int y)
{
    return dib.Bits + std::int64_t(info.height - 1 - y) * info.bytesPerLine;
}

} // namespace zelbrix
