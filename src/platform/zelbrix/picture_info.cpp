/*
 * Accepts a record only when pixels, header and handle are present, the depth is 1, 4, 8 or 24,
 * and the stored stride equals the one dibLayout gives for the header's size.
 */
#include "platform/zelbrix/picture_info.h"

#include "platform/zelbrix/codec.h"

namespace zelbrix {

std::optional<PictureInfo> pictureInfo(const TDib& dib)
{
    if (!dib.Bits || !dib.BitmapInfo || dib.MemHandle == 0)
        return std::nullopt;
    const gdi::BITMAPINFOHEADER& h = dib.BitmapInfo->bmiHeader;
    const int bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return std::nullopt;
    const auto layout = dibLayout(h.biWidth, h.biHeight, bits);
    if (!layout || layout->bytesPerLine != dib.BytesPerLine)
        return std::nullopt;
    return PictureInfo{h.biWidth, h.biHeight, bits, dib.BytesPerLine, bits == 24 ? 0 : 1 << bits};
}

} // namespace zelbrix
