#pragma once
// The common frame of the geometry operations: a new picture of the old one's depth and palette,
// filled while the old one is still there, then put in its place.
#include <functional>

#include "retouch/picture_geometry.h"

namespace retouch {

// Makes a width x height picture like `picture`, calls fill(old, made) and replaces `picture`
// by it; false, with `picture` untouched, when `make` gives no pixel memory.
bool ReplaceWithNew(TDib& picture, int width, int height, MakePicture make,
                    const std::function<void(const TDib& old, TDib& made)>& fill);

} // namespace retouch
