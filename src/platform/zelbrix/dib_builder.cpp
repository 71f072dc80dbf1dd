#include "platform/zelbrix/dib_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/zelbrix/zelbrix.h"

namespace zelbrix {

DibBuilder::~DibBuilder()
{
    deldib(dib_);
}

bool DibBuilder::create(int width, int height, int bitCount, const gdi::RGBQUAD* palette,
                        int paletteCount)
{
    if (created() || (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24))
        return false;
#ifdef MURVELLO_FUZZ_MAX_PIXELS
    // Fuzz builds only: mutated headers ask for huge pictures, and filling them would slow every
    // run down without reaching more code.
    if (std::int64_t(width) * height > MURVELLO_FUZZ_MAX_PIXELS)
        return false;
#endif
    const int size = bitCount == 24 ? 0 : 1 << bitCount;
    const int taken = palette ? std::clamp(paletteCount, 0, size) : 0;
    // Colours the file does not give stay black rather than taking the library's defaults.
    std::vector<std::uint8_t> source(sizeof(gdi::BITMAPINFOHEADER) + std::size_t(std::max(size, 1)) * 4);
    auto* info = reinterpret_cast<gdi::BITMAPINFO*>(source.data());
    if (taken > 0)
        std::memcpy(info->bmiColors, palette, std::size_t(taken) * sizeof(gdi::RGBQUAD));
    newdib(dib_, width, height, bitCount, size > 0 ? info : nullptr, size);
    if (!dib_.Bits)
        return false;
    info_ = *pictureInfo(dib_);
    return true;
}

std::uint8_t* DibBuilder::row(int y)
{
    if (!created() || y < 0 || y >= info_.height)
        return nullptr;
    return rowFromTop(dib_, info_, y);
}

void DibBuilder::progress(int percent)
{
    if (progress_)
        progress_(percent);
}

TDib DibBuilder::release()
{
    TDib out = dib_;
    std::memset(&dib_, 0, sizeof dib_);
    return out;
}

} // namespace zelbrix
