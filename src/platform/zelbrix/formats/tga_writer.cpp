/*
 * Writes a picture as an uncompressed Targa file. It puts out an 18-byte header, then a 24-bit
 * colour map for paletted pictures, then every pixel from the bottom row up, then the 2.0 footer.
 * Pixels take one byte per index or three per colour. 1- and 4-bit indices are widened to a byte
 * each, while 8- and 24-bit rows are copied as stored.
 */
#include <cstring>

#include "platform/zelbrix/formats/byte_writer.h"
#include "platform/zelbrix/formats/picture_rows.h"
#include "platform/zelbrix/formats/tga_format.h"

namespace zelbrix {

bool writeTga(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& report)
{
    const auto view = viewPicture(picture);
    if (!view)
        return false;
    const bool mapped = view->bitCount != 24;
    file.clear();
    putU8(file, 0);
    putU8(file, mapped ? 1 : 0);
    putU8(file, mapped ? tga::kMapped : tga::kTrueColour);
    putU16le(file, 0);
    // The map starts at index 0 and holds the palette's colour count.
    putU16le(file, mapped ? unsigned(view->colourCount) : 0);
    putU8(file, mapped ? 24 : 0);
    putU16le(file, 0);
    putU16le(file, 0);
    putU16le(file, unsigned(view->width));
    putU16le(file, unsigned(view->height));
    putU8(file, mapped ? 8 : 24);
    putU8(file, 0); // bottom-left origin: rows go out in stored order
    for (int i = 0; mapped && i < view->colourCount; ++i) {
        putU8(file, view->colours[i].rgbBlue);
        putU8(file, view->colours[i].rgbGreen);
        putU8(file, view->colours[i].rgbRed);
    }
    // Output rows have no padding; only the width in bytes is copied from each stored row.
    const std::size_t rowBytes = std::size_t(view->width) * (mapped ? 1 : 3);
    std::size_t at = file.size();
    file.resize(at + rowBytes * std::size_t(view->height));
    RowProgress progress(report, view->height);
    for (int r = 0; r < view->height; ++r, at += rowBytes) {
        progress.row(r);
        // r counts up from the bottom while row() counts from the top, so the file gets the bottom
        // row first to match origin 0.
        const std::uint8_t* row = view->row(view->height - 1 - r);
        if (!mapped || view->bitCount == 8)
            std::memcpy(file.data() + at, row, rowBytes);
        else
            for (int x = 0; x < view->width; ++x)
                file[at + std::size_t(x)] = indexAt(row, x, view->bitCount);
    }
    // The Targa 2.0 footer without extension or developer areas.
    file.resize(file.size() + 8, 0);
    // sizeof takes in the terminating zero, so the footer ends with the NUL after the period.
    static constexpr char kSignature[] = "TRUEVISION-XFILE.";
    file.insert(file.end(), kSignature, kSignature + sizeof kSignature);
    progress.finish();
    return true;
}

} // namespace zelbrix
