/*
 * Implements the shared pixel helpers: choosing a paletted depth, building colour entries and grey
 * ramps, wrapping a checked picture as a read-only view, and passing on row progress without
 * repeats.
 */
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {

int bitsForColours(int colours)
{
    if (colours <= 2)
        return 1;
    if (colours <= 16)
        return 4;
    return 8;
}

gdi::RGBQUAD rgbQuad(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // RGBQUAD holds blue first, so the arguments are reordered.
    return gdi::RGBQUAD{blue, green, red, 0};
}

void greyPalette(gdi::RGBQUAD* out, int count)
{
    for (int i = 0; i < count; ++i) {
        // Levels spread evenly from 0 to 255; for example, count 16 gives steps of 17. A single
        // entry is black.
        const auto level = std::uint8_t(count > 1 ? i * 255 / (count - 1) : 0);
        out[i] = rgbQuad(level, level, level);
    }
}

bool PictureView::paletteIsGrey() const
{
    for (int i = 0; i < colourCount; ++i)
        if (colours[i].rgbRed != colours[i].rgbGreen || colours[i].rgbRed != colours[i].rgbBlue)
            return false;
    return true;
}

std::optional<PictureView> viewPicture(const TDib& picture)
{
    const auto info = pictureInfo(picture);
    if (!info)
        return std::nullopt;
    // The colour table and pixel bits come straight from the picture, the sizes from the checked
    // info.
    return PictureView{info->width,         info->height, info->bitCount, info->paletteCount,
                       picture.BitmapInfo->bmiColors, picture.Bits,  info->bytesPerLine};
}

void RowProgress::report(int percent)
{
    // Equal or lower percentages are dropped, so the listener sees each value once and rising.
    if (percent <= last_)
        return;
    last_ = percent;
    // A decode target, when given, takes the report; otherwise the callback is called only when it
    // tests true.
    if (target_)
        target_->progress(percent);
    else if (progress_ && *progress_)
        (*progress_)(percent);
}

} // namespace zelbrix
