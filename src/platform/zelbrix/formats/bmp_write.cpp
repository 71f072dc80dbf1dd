// Writing bitmap files: uncompressed at every depth, RLE4 or RLE8 for 4- and 8-bit pictures.
#include <cstring>

#include "platform/zelbrix/formats/bmp_format.h"
#include "platform/zelbrix/formats/bmp_rle.h"
#include "platform/zelbrix/picture_info.h"

namespace zelbrix::bmp {

namespace {

// Builds a BMP file in a byte vector. start() lays down the headers and colour table, a writer
// appends the pixel rows, and finish() fills in the file and image sizes from the vector's final
// length. writeBmp stores raw rows. writeRle run-length codes 4- and 8-bit pictures and falls back
// to raw rows at other depths, so such a .rle file is plain BI_RGB. The constant is the 14-byte
// file header plus the 40-byte info header.
constexpr std::size_t kHeadersSize = 14 + 40;

// Little-endian, as every BMP field is; put32 writes the low half first. The vector must already
// be long enough for the write.
void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    out[at] = std::uint8_t(v);
    out[at + 1] = std::uint8_t(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

// The two headers and the colour table; the sizes are filled in by finish().
void start(const TDib& dib, const PictureInfo& info, std::uint32_t compression, std::vector<std::uint8_t>& out)
{
    // Zero-filled, so the reserved fields, the resolution fields and each palette entry's fourth
    // byte stay zero. For example, 16 colours give 54 + 64 = 118 bytes, which is stored just below
    // as the offset of the pixel data.
    out.assign(kHeadersSize + std::size_t(info.paletteCount) * 4, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 10, std::uint32_t(out.size()));
    put32(out, 14, 40);
    put32(out, 18, std::uint32_t(info.width));
    put32(out, 22, std::uint32_t(info.height));
    put16(out, 26, 1);
    put16(out, 28, std::uint32_t(info.bitCount));
    put32(out, 30, compression);
    put32(out, 46, std::uint32_t(info.paletteCount));
    const gdi::RGBQUAD* colours = dib.BitmapInfo->bmiColors;
    for (int i = 0; i < info.paletteCount; ++i) {
        out[kHeadersSize + 4 * i] = colours[i].rgbBlue;
        out[kHeadersSize + 4 * i + 1] = colours[i].rgbGreen;
        out[kHeadersSize + 4 * i + 2] = colours[i].rgbRed;
    }
}

void finish(std::vector<std::uint8_t>& out)
{
    // The pixel offset is read back from the header start() wrote, so the image size counts only
    // what follows the headers and the colour table.
    const std::uint32_t offset = std::uint32_t(out[10]) | (std::uint32_t(out[11]) << 8) |
                                 (std::uint32_t(out[12]) << 16) | (std::uint32_t(out[13]) << 24);
    put32(out, 2, std::uint32_t(out.size()));
    put32(out, 34, std::uint32_t(out.size() - offset));
}

bool writeUncompressed(const TDib& dib, const PictureInfo& info, std::vector<std::uint8_t>& out,
                       const Progress& progress)
{
    start(dib, info, gdi::BI_RGB, out);
    const std::size_t stride = std::size_t(info.bytesPerLine);
    // Bytes of real pixels per row, without padding: width 5 at 4 bits gives (20 + 7) / 8 = 3. The
    // rest of the stride keeps the zeros of the resize.
    const std::size_t pixelBytes = (std::size_t(info.width) * std::size_t(info.bitCount) + 7) / 8;
    std::size_t at = out.size();
    out.resize(at + stride * std::size_t(info.height), 0);
    // Stored row order is the file's; the pad bytes are written as zeros.
    for (int r = 0; r < info.height; ++r, at += stride) {
        if (progress)
            progress(rowPercent(r, info.height));
        std::memcpy(out.data() + at, dib.Bits + std::size_t(r) * stride, pixelBytes);
    }
    finish(out);
    return true;
}

bool writeCompressed(const TDib& dib, const PictureInfo& info, std::vector<std::uint8_t>& out,
                     const Progress& progress)
{
    const bool rle4 = info.bitCount == 4;
    start(dib, info, rle4 ? gdi::BI_RLE4 : gdi::BI_RLE8, out);
    std::vector<std::uint8_t> pixels(std::size_t(info.width));
    for (int r = 0; r < info.height; ++r) {
        if (progress)
            progress(rowPercent(r, info.height));
        const std::uint8_t* row = dib.Bits + std::size_t(r) * std::size_t(info.bytesPerLine);
        for (int x = 0; x < info.width; ++x)
            pixels[x] = rle4 ? std::uint8_t((x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4) : row[x];
        encodeRleRow(pixels, rle4, out);
    }
    // End-of-bitmap code, placed after the last row's end-of-line.
    out.push_back(0);
    out.push_back(1);
    // The size fields are 32 bits, so a longer file cannot be described.
    if (out.size() > 0xFFFFFFFFu)
        return false;
    finish(out);
    return true;
}

} // namespace

bool writeBmp(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress)
{
    const auto info = pictureInfo(picture);
    return info && writeUncompressed(picture, *info, file, progress);
}

bool writeRle(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress)
{
    const auto info = pictureInfo(picture);
    if (!info)
        return false;
    if (info->bitCount == 4 || info->bitCount == 8)
        return writeCompressed(picture, *info, file, progress);
    return writeUncompressed(picture, *info, file, progress);
}

} // namespace zelbrix::bmp
