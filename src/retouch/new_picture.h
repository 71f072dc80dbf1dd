#pragma once
// The new picture of a geometry operation: the old picture's depth and palette at a new size.
#include "retouch/picture_geometry.h"

namespace retouch {

// Makes a width x height picture like `picture` into `made` through `make`; false, with `made`
// holding nothing, when `make` gives no pixel memory.
bool MakeLike(const TDib& picture, int width, int height, MakePicture make, TDib& made);

} // namespace retouch
