#pragma once
// Cropping, mirroring and rotating a picture. Each operation makes a new picture into `made`
// through `make` (the library's newdib: the picture's depth and palette) and fills it from
// `picture`, which stays as it is: the caller puts the new picture in its place. When there is no
// new picture the operation says why and `made` holds nothing. `progress` gets the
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

enum class Geometry {
    Made,
    NoMemory,     // `make` gave no pixel memory
    NotInPicture, // a crop rectangle that is empty or reaches outside the picture
};

// Every operation but the crop has this shape.
using Operation = Geometry (*)(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make);

// Keeps the columns rect.left to rect.right - 1 of the rows rect.top to rect.bottom - 1 (y from
// the top); the rows walked are the new picture's, top to bottom. A rectangle that is empty or
// does not lie inside the picture makes nothing.
Geometry CropPicture(const TDib& picture, const Rect& rect, TDib& made, const zelbrix::Progress& progress,
                     MakePicture make = newdib);
// Left to right: new (x, y) := old (W - 1 - x, y); rows walked from the top.
Geometry MirrorLeftRight(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make = newdib);
// Top to bottom: new stored row H - 1 - i := old stored row i, whole; rows walked from the bottom.
Geometry MirrorTopBottom(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make = newdib);
// Counter-clockwise: new (y, W - 1 - x) := old (x, y), H wide and W high; old rows walked from the top.
Geometry RotateLeft(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make = newdib);
// Clockwise: new (H - 1 - y, x) := old (x, y), H wide and W high; old rows walked from the top.
Geometry RotateRight(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make = newdib);

} // namespace retouch
