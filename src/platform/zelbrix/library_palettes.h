#pragma once
// The library's own palettes: the default colours of 4- and 8-bit pictures made without a source,
// and the fixed 256-colour palette that the halftoned copies use.
#include <array>
#include <cstdint>

#include "platform/gdi/gdi_types.h"

namespace zelbrix {

using Palette256 = std::array<gdi::RGBQUAD, 256>;

// The 16 colours of the classic VGA palette, black first and white last.
const std::array<gdi::RGBQUAD, 16>& defaultPalette16();
// A 6 x 6 x 6 colour cube (entry r*36 + g*6 + b, levels 0, 51, ..., 255) followed by 40 greys
// between the cube's own greys. It is also the default palette of 8-bit pictures: entry 0 is black.
const Palette256& halftonePalette();
// The halftone palette entry for a colour at picture position (x, y): an 8 x 8 ordered dither
// on the cube's levels, and on the finer grey ramp for grey colours.
std::uint8_t halftoneIndex(int red, int green, int blue, int x, int y);

} // namespace zelbrix
