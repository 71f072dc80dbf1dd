#pragma once
// The picture the benchmarks work on: 6000 x 4000 at 24 bits, smooth gradients with some
// texture, so that codecs and the drawing have work to do. The caller frees it with deldib.
#include <cstdint>

#include "platform/zelbrix/zelbrix.h"

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

inline TDib MakePhoto()
{
    TDib dib{};
    newdib(dib, kPhotoWidth, kPhotoHeight, 24, nullptr, 0);
    for (int r = 0; r < kPhotoHeight && dib.Bits; ++r) {
        std::uint8_t* row = dib.Bits + std::int64_t(r) * dib.BytesPerLine;
        for (int x = 0; x < kPhotoWidth; ++x) {
            row[3 * x] = std::uint8_t(x * 255 / kPhotoWidth);
            row[3 * x + 1] = std::uint8_t(r * 255 / kPhotoHeight);
            row[3 * x + 2] = std::uint8_t(((x / 7) ^ (r / 5)) & 0xFF);
        }
    }
    return dib;
}
