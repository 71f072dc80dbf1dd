#pragma once
// Cropping, mirroring and rotating a picture. Each operation makes a new picture through `make`
// (the library's newdib: the picture's depth and palette), fills it, frees the old picture and
// puts the new record in its place. When the new picture cannot be made the operation returns
// false and the picture stays as it was, with nothing left allocated. `progress` gets the
// percentage before each row walked, r * 100 / (N - 1) (0 when N is 1). Every depth, 1, 4, 8
// and 24 bits, gives exactly what the pixel-by-pixel getpixel/setpixel walk gives; the bytes that
// pad a row stay 0, except in the top-to-bottom mirror, which moves whole stored rows.
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/crop_frame.h"

namespace retouch {

using MakePicture = void (*)(TDib& out, int width, int height, int bitCount,
                             const gdi::BITMAPINFO* paletteSource, int entries);

// Keeps the columns rect.left to rect.right - 1 of the rows rect.top to rect.bottom - 1 (y from
// the top); the rows walked are the new picture's, top to bottom. A rectangle that is empty or
// does not lie inside the picture makes nothing and returns false.
bool CropPicture(TDib& picture, const Rect& rect, const zelbrix::Progress& progress,
                 MakePicture make = newdib);
// Left to right: new (x, y) := old (W - 1 - x, y); rows walked from the top.
bool MirrorLeftRight(TDib& picture, const zelbrix::Progress& progress, MakePicture make = newdib);
// Top to bottom: new stored row H - 1 - i := old stored row i, whole; rows walked from the bottom.
bool MirrorTopBottom(TDib& picture, const zelbrix::Progress& progress, MakePicture make = newdib);
// Counter-clockwise: new (y, W - 1 - x) := old (x, y), H wide and W high; old rows walked from the top.
bool RotateLeft(TDib& picture, const zelbrix::Progress& progress, MakePicture make = newdib);
// Clockwise: new (H - 1 - y, x) := old (x, y), H wide and W high; old rows walked from the top.
bool RotateRight(TDib& picture, const zelbrix::Progress& progress, MakePicture make = newdib);

} // namespace retouch
