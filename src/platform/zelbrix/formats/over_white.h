#pragma once
// Pictures with a stored alpha channel are laid over white as they are read: the picture has no
// alpha, and what the file leaves transparent is the paper the poster is printed on. One 8-bit
// channel at a time, in integers, so that an opaque pixel keeps its value exactly and a fully
// transparent one is exactly white.
#include <algorithm>
#include <cstdint>

namespace zelbrix {

// A channel `value` of a pixel with the alpha `alpha` (not premultiplied) over white:
// value * alpha + 255 * (1 - alpha), rounded to the nearest level.
inline std::uint8_t overWhite(std::uint8_t value, std::uint8_t alpha)
{
    return std::uint8_t((value * alpha + 255 * (255 - alpha) + 127) / 255);
}

// The same for a channel premultiplied by its alpha: 255 * (1 - alpha) is added. A damaged file
// may store a value above its alpha; that stays white.
inline std::uint8_t premultipliedOverWhite(std::uint8_t value, std::uint8_t alpha)
{
    return std::uint8_t(std::min(255, value + 255 - alpha));
}

} // namespace zelbrix
