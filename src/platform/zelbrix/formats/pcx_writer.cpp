/*
 * Encodes a picture as a PCX file. The picture depth picks a layout of bit planes, then a
 * fixed-size header carrying the 16-colour palette is written. Each row, read top first through
 * the picture view, is split into its planes, and each plane is run-length coded on its own. An
 * 8-bit picture gets its 256-colour palette appended after the pixels. Progress is reported per
 * row and finished at the end.
 */
#include <cstring>

#include "platform/zelbrix/formats/byte_writer.h"
#include "platform/zelbrix/formats/pcx_format.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

struct Planes {
    int bitsPerPixel;
    int count;
};

// Maps the picture depth to bits per plane pixel and plane count. 1 bit is one 1-bit plane, 4 bits
// is four 1-bit planes, 8 bits is one byte plane, and any other depth (24 bits) is three byte
// planes.
Planes planesFor(int bitCount)
{
    switch (bitCount) {
    case 1: return {1, 1};
    case 4: return {1, 4};
    case 8: return {8, 1};
    default: return {8, 3};
    }
}

void putHeader(std::vector<std::uint8_t>& out, const PictureView& view, Planes planes, std::uint16_t bytesPerLine)
{
    putU8(out, 0x0A);
    putU8(out, 5);
    putU8(out, 1);
    putU8(out, unsigned(planes.bitsPerPixel));
    putU16le(out, 0);
    putU16le(out, 0);
    // The header stores the last column and row, not the size, so a 640 by 480 picture writes 639
    // and 479.
    putU16le(out, unsigned(view.width - 1));
    putU16le(out, unsigned(view.height - 1));
    putU16le(out, 72);
    putU16le(out, 72);
    for (int i = 0; i < 16; ++i) {
        // Only 1- and 4-bit pictures fill the 16-entry header palette, and only up to their colour
        // count; other depths leave it zero.
        const bool used = view.bitCount <= 4 && i < view.colourCount;
        putU8(out, used ? view.colours[i].rgbRed : 0);
        putU8(out, used ? view.colours[i].rgbGreen : 0);
        putU8(out, used ? view.colours[i].rgbBlue : 0);
    }
    putU8(out, 0);
    putU8(out, unsigned(planes.count));
    putU16le(out, bytesPerLine);
    // 2 when a paletted picture's colours are all grey, 1 for colour palettes and for 24 bits.
    putU16le(out, view.bitCount != 24 && view.paletteIsGrey() ? 2 : 1);
    // Pads with zeros to pcx::kHeaderSize so the pixel data starts at a fixed offset.
    out.resize(pcx::kHeaderSize, 0);
}

// One plane of one row: runs of up to 63, and single bytes that look like a run count escaped.
void encodePlane(const std::uint8_t* p, std::size_t size, std::vector<std::uint8_t>& out)
{
    for (std::size_t at = 0; at < size;) {
        std::size_t run = 1;
        // Runs stop at 63 because the count must fit the low six bits of the 0xC0 | run byte.
        while (at + run < size && run < 63 && p[at + run] == p[at])
            ++run;
        // A count byte goes before every run, and also before a single byte whose top two bits are
        // set, since a reader would take that byte as a count. For example, a lone 0xC5 is written
        // as 0xC1 0xC5.
        if (run > 1 || (p[at] & 0xC0) == 0xC0)
            out.push_back(std::uint8_t(0xC0 | run));
        out.push_back(p[at]);
        at += run;
    }
}

// The planes of one row, each bytesPerLine long.
void splitRow(const PictureView& view, const std::uint8_t* row, std::uint8_t* line, std::size_t plane)
{
    // Stored 24-bit pixels are blue, green, red; the planes go out red, green, blue, each plane
    // bytes after the last.
    if (view.bitCount == 24) {
        for (int x = 0; x < view.width; ++x) {
            line[x] = row[3 * x + 2];
            line[plane + std::size_t(x)] = row[3 * x + 1];
            line[2 * plane + std::size_t(x)] = row[3 * x];
        }
    } else if (view.bitCount == 4) {
        // Bit p of each 4-bit index goes to plane p, and pixel x to bit 7 - x%8 of byte x/8. The
        // line is cleared first because bits are only ORed in.
        std::memset(line, 0, 4 * plane);
        for (int x = 0; x < view.width; ++x) {
            const std::uint8_t index = indexAt(row, x, 4);
            for (int p = 0; p < 4; ++p)
                if (index & (1 << p))
                    line[std::size_t(p) * plane + std::size_t(x >> 3)] |= std::uint8_t(0x80 >> (x & 7));
        }
    } else {
        std::memset(line, 0, plane);
        // 1- and 8-bit rows are already a single plane; the bytes past the last pixel stay zero
        // from the memset.
        std::memcpy(line, row, (std::size_t(view.width) * std::size_t(view.bitCount) + 7) / 8);
    }
}

} // namespace

bool writePcx(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& report)
{
    const auto view = viewPicture(picture);
    if (!view)
        return false;
    const Planes planes = planesFor(view->bitCount);
    // Lines are an even number of bytes per plane.
    const std::size_t plane = ((std::size_t(view->width) * std::size_t(planes.bitsPerPixel) + 15) / 16) * 2;
    // The plane length must fit the 16-bit bytes-per-line header field.
    if (plane > 0xFFFF)
        return false;
    file.clear();
    putHeader(file, *view, planes, std::uint16_t(plane));
    // One buffer holds all planes of a row back to back, reused for every row.
    std::vector<std::uint8_t> line(plane * std::size_t(planes.count));
    RowProgress progress(report, view->height);
    for (int y = 0; y < view->height; ++y) {
        progress.row(y);
        splitRow(*view, view->row(y), line.data(), plane);
        for (int p = 0; p < planes.count; ++p)
            encodePlane(line.data() + std::size_t(p) * plane, plane, file);
    }
    // An 8-bit picture's palette follows the pixels behind a marker byte, all 256 entries in red,
    // green, blue order.
    if (view->bitCount == 8) {
        putU8(file, pcx::kEndPaletteMarker);
        for (int i = 0; i < 256; ++i) {
            putU8(file, view->colours[i].rgbRed);
            putU8(file, view->colours[i].rgbGreen);
            putU8(file, view->colours[i].rgbBlue);
        }
    }
    progress.finish();
    return true;
}

} // namespace zelbrix
