// Cropping: 8- and 24-bit rows move as bytes; 1- and 4-bit pixels one by one, since a column
// need not begin on a byte.
#include <cstring>

#include "retouch/new_picture.h"
#include "retouch/packed_pixels.h"

namespace retouch {

Geometry CropPicture(const TDib& picture, const Rect& rect, TDib& made, const zelbrix::Progress& progress,
                     MakePicture make)
{
    // The window keeps the rectangle inside the picture; a rectangle that is not would make the
    // rows read memory beyond it, so it makes nothing.
    made = TDib{};
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    if (rect.left < 0 || rect.top < 0 || rect.right > h.biWidth || rect.bottom > h.biHeight)
        return Geometry::NotInPicture;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return Geometry::NotInPicture;
    if (!MakeLike(picture, width, height, make, made))
        return Geometry::NoMemory;
    packed::forDepth(h.biBitCount, [&]<int Bits>() {
        for (int y = 0; y < height; ++y) {
            progress(zelbrix::rowPercent(y, height));
            const std::uint8_t* from = packed::rowFromTop(picture, rect.top + y);
            std::uint8_t* to = packed::rowFromTop(made, y);
            if constexpr (Bits >= 8) {
                // Only the pixel bytes: the new row's padding stays as newdib made it.
                constexpr int bytes = Bits / 8;
                std::memcpy(to, from + std::int64_t(rect.left) * bytes, std::size_t(width) * bytes);
            } else {
                for (int x = 0; x < width; ++x)
                    packed::Pixels<Bits>::put(to, x, packed::Pixels<Bits>::get(from, rect.left + x));
            }
        }
    });
    return Geometry::Made;
}

} // namespace retouch
