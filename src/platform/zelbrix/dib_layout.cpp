#include "platform/zelbrix/codec.h"

namespace zelbrix {

std::optional<DibLayout> dibLayout(std::int64_t width, std::int64_t height, int bitCount)
{
    switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        break;
    default:
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > kMaxAxis || height > kMaxAxis)
        return std::nullopt;
    // With both axes capped at 16 bits every product below fits easily in 64 bits.
    const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
    const std::int64_t size = stride * height;
    if (size > kMaxImageBytes)
        return std::nullopt;
    return DibLayout{std::int32_t(stride), size};
}

} // namespace zelbrix
