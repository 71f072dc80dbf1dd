#pragma once
// The preview's copy of the picture reduced to the size of one photo, so that many small photos
// are drawn from a few pixels instead of the whole picture each.
#include "platform/zelbrix/tdib.h"

namespace poster {

// Makes `out` a picture of width x height pixels (both at least 1) with the picture's depth and
// palette, pixel (x, y) taken from pixel (W x x div width, H x y div height) of the picture, y
// counted from the top in both (nearest neighbour). When the library cannot make the picture,
// `out` holds no pixels, as newdib leaves it.
void passportReducedCopy(TDib& out, const TDib& picture, int width, int height);

} // namespace poster
