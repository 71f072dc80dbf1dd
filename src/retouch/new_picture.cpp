/*
 * Makes a geometry operation's blank picture through the given maker, keeping the old depth and
 * palette.
 */
#include "retouch/new_picture.h"

namespace retouch {

namespace {

int paletteEntries(int bitCount)
{
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

} // namespace

bool MakeLike(const TDib& picture, int width, int height, MakePicture make, TDib& made)
{
    const int bits = picture.BitmapInfo->bmiHeader.biBitCount;
    made = TDib{};
    make(made, width, height, bits, picture.BitmapInfo, paletteEntries(bits));
    if (made.Bits != nullptr)
        return true;
    // Reset so that a failed make leaves nothing half-built in `made`.
    made = TDib{};
    return false;
}

} // namespace retouch
