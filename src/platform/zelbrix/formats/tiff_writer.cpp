/*
 * Writes a picture as a one-page TIFF into a byte vector through the in-memory libtiff stream.
 * writeTags picks the layout from the picture's depth: 24 bits as RGB with a horizontal predictor,
 * a grey-ramp palette as min-is-black greyscale, any other palette as a colour map, all LZW.
 * writeTiff then sends rows top-down and checks stream.failed after each, where libtiff's error
 * handler reports.
 */
#include <algorithm>

#include "platform/zelbrix/formats/picture_rows.h"
#include "platform/zelbrix/formats/tiff_format.h"
#include "platform/zelbrix/formats/tiff_memory.h"

namespace zelbrix {
namespace {

// True only when entry i equals greyPalette's level i for the view's own colour count, so the
// reader's grey palette of that count gives the same colours back; only red is compared once
// paletteIsGrey has passed.
bool isGreyRamp(const PictureView& view)
{
    if (!view.paletteIsGrey())
        return false;
    gdi::RGBQUAD ramp[256];
    greyPalette(ramp, view.colourCount);
    for (int i = 0; i < view.colourCount; ++i)
        if (view.colours[i].rgbRed != ramp[i].rgbRed)
            return false;
    return true;
}

bool writeTags(TIFF* tiff, const PictureView& view)
{
    const bool rgb = view.bitCount == 24;
    bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(view.width)) &&
              TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(view.height)) &&
              TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, rgb ? 8 : view.bitCount) &&
              TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, rgb ? 3 : 1) &&
              TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
              TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    if (rgb)
        return ok && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
               TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (isGreyRamp(view))
        return ok && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    std::uint16_t map[3][256];
    for (int i = 0; i < view.colourCount; ++i) {
        // Scaling by 257 spreads 0..255 over the 16-bit range, 255 to 65535 and 128 to 32896; the
        // reader finds entries above 255 and shifts them down by 8, back to 128.
        map[0][i] = std::uint16_t(view.colours[i].rgbRed * 257);
        map[1][i] = std::uint16_t(view.colours[i].rgbGreen * 257);
        map[2][i] = std::uint16_t(view.colours[i].rgbBlue * 257);
    }
    return ok && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE) &&
           TIFFSetField(tiff, TIFFTAG_COLORMAP, map[0], map[1], map[2]);
}

} // namespace

bool writeTiff(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& report)
{
    const auto view = viewPicture(picture);
    if (!view)
        return false;
    file.clear();
    TiffStream stream{{}, &file};
    TiffHandle tiff = openTiff(stream);
    if (!tiff || !writeTags(tiff.get(), *view))
        return false;
    // Paletted rows are stored as TIFF packs them; 24-bit rows turn from BGR into RGB.
    std::vector<std::uint8_t> line(std::size_t(view->bytesPerLine));
    RowProgress progress(report, view->height);
    for (int y = 0; y < view->height; ++y) {
        progress.row(y);
        const std::uint8_t* row = view->row(y);
        std::copy(row, row + view->bytesPerLine, line.begin());
        if (view->bitCount == 24)
            for (int x = 0; x < view->width; ++x)
                std::swap(line[std::size_t(3 * x)], line[std::size_t(3 * x + 2)]);
        if (TIFFWriteScanline(tiff.get(), line.data(), std::uint32_t(y), 0) < 0 || stream.failed)
            return false;
    }
    // Released first so the handle's deleter does not close it a second time; flushing apart from
    // TIFFClose is what lets a failed final write be seen.
    TIFF* raw = tiff.release();
    const bool flushed = TIFFFlush(raw) == 1;
    TIFFClose(raw);
    if (!flushed || stream.failed)
        return false;
    progress.finish();
    return true;
}

} // namespace zelbrix
