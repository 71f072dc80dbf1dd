/*
 * Makes a new picture like the old one, lets the caller fill it from the old, then frees the old
 * and puts the new in its place.
 */
#include "retouch/picture_replacement.h"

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

bool ReplaceWithNew(TDib& picture, int width, int height, MakePicture make,
                    const std::function<void(const TDib& old, TDib& made)>& fill)
{
    const int bits = picture.BitmapInfo->bmiHeader.biBitCount;
    TDib made{};
    make(made, width, height, bits, picture.BitmapInfo, paletteEntries(bits));
    if (made.Bits == nullptr)
        return false;
    fill(picture, made);
    // The old picture is freed only after fill has read from it.
    deldib(picture);
    picture = made;
    return true;
}

} // namespace retouch
