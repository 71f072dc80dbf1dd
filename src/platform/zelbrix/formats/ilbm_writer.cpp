/*
 * Writes a picture as an IFF ILBM file into a byte vector: a FORM chunk of type ILBM holding a
 * BMHD header, a CMAP palette for paletted pictures and a BODY of bit-plane rows. beginChunk
 * leaves a zero size placeholder and endChunk patches it, so chunks nest purely by the order of
 * these calls. splitRow turns each picture row into one bit-plane row per bit of depth, and each
 * plane row is ByteRun1-compressed on its own.
 */
#include <cstring>

#include "platform/zelbrix/formats/byte_writer.h"
#include "platform/zelbrix/formats/ilbm_format.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

// ByteRun1: repeats of three or more as a run, the rest as literals, at most 128 bytes each.
void encodeByteRun1(const std::uint8_t* p, std::size_t size, std::vector<std::uint8_t>& out)
{
    std::size_t at = 0;
    while (at < size) {
        std::size_t run = 1;
        while (at + run < size && run < 128 && p[at + run] == p[at])
            ++run;
        if (run >= 3) {
            // A run of n is stored as 257 - n, read as the signed byte -(n - 1): three equal bytes
            // give 254 (-2), 128 give 129 (-127).
            out.push_back(std::uint8_t(257 - run));
            out.push_back(p[at]);
            at += run;
            continue;
        }
        std::size_t literal = 0;
        while (at + literal < size && literal < 128) {
            const std::size_t i = at + literal;
            // Literals stop where three equal bytes begin so that those go out as a run; at least
            // one literal is always taken, since fewer than three equal bytes start at `at`.
            if (i + 2 < size && p[i] == p[i + 1] && p[i] == p[i + 2])
                break;
            ++literal;
        }
        // The count byte is the literal length minus one, 0 to 127.
        out.push_back(std::uint8_t(literal - 1));
        out.insert(out.end(), p + at, p + at + literal);
        at += literal;
    }
}

void beginChunk(std::vector<std::uint8_t>& out, const char* id, std::size_t& sizeAt)
{
    out.insert(out.end(), id, id + 4);
    // The position of the four size bytes is kept so endChunk can patch them once the contents are
    // written.
    sizeAt = out.size();
    putU32be(out, 0);
}

void endChunk(std::vector<std::uint8_t>& out, std::size_t sizeAt)
{
    // The size counts only the contents, not the id, the size field or the pad; an odd size gets
    // one zero pad byte so the next chunk starts on an even offset.
    const auto size = std::uint32_t(out.size() - sizeAt - 4);
    for (int i = 0; i < 4; ++i)
        out[sizeAt + std::size_t(i)] = std::uint8_t(size >> (24 - 8 * i));
    if (size & 1)
        out.push_back(0);
}

// Bit planes of one row: plane p holds bit p of each index, or of each red, green, blue byte.
void splitRow(const PictureView& view, const std::uint8_t* row, int planes, std::uint8_t* line, std::size_t plane)
{
    // Bits are only ever ORed in below, so the whole line is cleared for every row.
    std::memset(line, 0, plane * std::size_t(planes));
    for (int x = 0; x < view.width; ++x) {
        // Pixel x goes to bit 7 - x%8 of byte x/8 of each plane: x = 10 gives byte 1, mask 0x20.
        const std::uint8_t mask = std::uint8_t(0x80 >> (x & 7));
        const std::size_t byte = std::size_t(x >> 3);
        if (view.bitCount == 24) {
            for (int channel = 0; channel < 3; ++channel) {
                // Rows hold blue, green, red, so channel 0 reads offset 2: planes 0 to 7 take
                // red's bits, 8 to 15 green's, 16 to 23 blue's.
                const std::uint8_t v = row[3 * x + 2 - channel];
                for (int b = 0; b < 8; ++b)
                    if (v & (1 << b))
                        line[std::size_t(channel * 8 + b) * plane + byte] |= mask;
            }
        } else {
            const std::uint8_t index = indexAt(row, x, view.bitCount);
            for (int p = 0; p < planes; ++p)
                if (index & (1 << p))
                    line[std::size_t(p) * plane + byte] |= mask;
        }
    }
}

} // namespace

bool writeIlbm(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& report)
{
    const auto view = viewPicture(picture);
    if (!view)
        return false;
    // One plane per bit of depth: a 24-bit picture has 24 planes.
    const int planes = view->bitCount;
    file.clear();
    std::size_t formAt, chunkAt;
    beginChunk(file, "FORM", formAt);
    file.insert(file.end(), {'I', 'L', 'B', 'M'});

    beginChunk(file, "BMHD", chunkAt);
    putU16be(file, unsigned(view->width));
    putU16be(file, unsigned(view->height));
    putU32be(file, 0); // position
    putU8(file, unsigned(planes));
    putU8(file, 0); // no mask
    putU8(file, ilbm::kByteRun1);
    putU8(file, 0);
    putU16be(file, 0); // transparent colour
    putU8(file, 1);    // square pixels
    putU8(file, 1);
    putU16be(file, unsigned(view->width));
    putU16be(file, unsigned(view->height));
    endChunk(file, chunkAt);

    if (view->bitCount != 24) {
        beginChunk(file, "CMAP", chunkAt);
        for (int i = 0; i < view->colourCount; ++i) {
            putU8(file, view->colours[i].rgbRed);
            putU8(file, view->colours[i].rgbGreen);
            putU8(file, view->colours[i].rgbBlue);
        }
        endChunk(file, chunkAt);
    }

    beginChunk(file, "BODY", chunkAt);
    const std::size_t plane = ilbm::planeRowBytes(std::size_t(view->width));
    // Plane p of the current row starts at p * plane; the buffer is reused for every row.
    std::vector<std::uint8_t> line(plane * std::size_t(planes));
    RowProgress progress(report, view->height);
    for (int y = 0; y < view->height; ++y) {
        progress.row(y);
        splitRow(*view, view->row(y), planes, line.data(), plane);
        for (int p = 0; p < planes; ++p)
            encodeByteRun1(line.data() + std::size_t(p) * plane, plane, file);
    }
    endChunk(file, chunkAt);
    // FORM is closed last so its size covers all inner chunks and their pad bytes.
    endChunk(file, formAt);
    progress.finish();
    return true;
}

} // namespace zelbrix
