#include "platform/zelbrix/formats/bmp_rle.h"

#include <algorithm>

#include "platform/zelbrix/byte_reader.h"
#include "platform/zelbrix/formats/row_fill.h"

namespace zelbrix::bmp {

namespace {

void putPixel(std::uint8_t* row, int x, std::uint8_t value, bool rle4)
{
    if (!rle4) {
        row[x] = value;
        return;
    }
    std::uint8_t& b = row[x >> 1];
    b = (x & 1) ? std::uint8_t((b & 0xF0) | value) : std::uint8_t((b & 0x0F) | (value << 4));
}

} // namespace

bool decodeRle(std::span<const std::uint8_t> body, int width, int height, bool rle4,
               DecodeTarget* target)
{
    ByteReader in(body);
    int x = 0;
    int row = 0; // stored row, 0 is the bottom
    // Some writers code the pad pixels of each row as well: runs may reach into the padding, whose
    // pixels are dropped, but never past the stored row.
    const int storedWidth = int(((std::int64_t(width) * (rle4 ? 4 : 8) + 31) / 32 * 4) * 8 / (rle4 ? 4 : 8));
    auto open = [&](int count) { return row < height && count <= storedWidth - x; };
    auto rowPtr = [&]() { return target ? target->row(height - 1 - row) : nullptr; };
    while (true) {
        std::uint8_t count = 0, code = 0;
        if (!in.u8(count) || !in.u8(code))
            return row >= height; // a body may end without the final code once every row is closed
        if (count > 0) {
            if (!open(count))
                return false;
            if (std::uint8_t* p = rowPtr()) {
                // An RLE4 run alternates the code's two indices from its first pixel on: from an
                // odd pixel, the pattern of whole bytes has them the other way round.
                const int shown = std::min<int>(count, width - x);
                if (rle4)
                    fillPattern(p, x, shown, 4, (x & 1) ? std::uint8_t((code << 4) | (code >> 4)) : code);
                else
                    fillRow(p, x, shown, 8, code);
            }
            x += count;
            continue;
        }
        switch (code) {
        case 0: // end of line
            ++row;
            x = 0;
            if (target && row <= height)
                target->progress(rowPercent(row - 1, height));
            if (row > height)
                return false;
            break;
        case 1: // end of bitmap
            return true;
        case 2: { // move right dx and up dy
            std::uint8_t dx = 0, dy = 0;
            if (!in.u8(dx) || !in.u8(dy))
                return false;
            x += dx;
            row += dy;
            if (x > storedWidth || row > height || (row == height && x > 0))
                return false;
            break;
        }
        default: { // absolute run of `code` pixels, padded to a 16-bit boundary
            const int n = code;
            const std::size_t bytes = rle4 ? std::size_t(n + 1) / 2 : std::size_t(n);
            std::span<const std::uint8_t> data;
            if (!open(n) || !in.bytes(bytes, data) || ((bytes & 1) && !in.skip(1)))
                return false;
            if (std::uint8_t* p = rowPtr()) {
                for (int i = 0; i < n && x + i < width; ++i) {
                    const std::uint8_t v = rle4 ? std::uint8_t((i & 1) ? data[i >> 1] & 0x0F : data[i >> 1] >> 4)
                                                : data[i];
                    putPixel(p, x + i, v, rle4);
                }
            }
            x += n;
            break;
        }
        }
    }
}

void encodeRleRow(std::span<const std::uint8_t> pixels, bool rle4, std::vector<std::uint8_t>& out)
{
    const int w = int(pixels.size());
    // The length of the run at i: equal pixels for RLE8, two alternating ones for RLE4.
    auto runAt = [&](int i) {
        int n = 1;
        while (i + n < w && n < 255 && pixels[i + n] == pixels[i + (rle4 ? n % 2 : 0)])
            ++n;
        return n;
    };
    const int minRun = rle4 ? 4 : 3;
    auto emitRun = [&](int i, int n) {
        out.push_back(std::uint8_t(n));
        if (rle4)
            out.push_back(std::uint8_t((pixels[i] << 4) | (n > 1 ? pixels[i + 1] : 0)));
        else
            out.push_back(pixels[i]);
    };
    int i = 0;
    while (i < w) {
        const int run = runAt(i);
        if (run >= minRun || i + run == w) {
            emitRun(i, run);
            i += run;
            continue;
        }
        // Gather pixels that start no worthwhile run into one absolute run.
        int n = 0;
        while (i + n < w && n < 255 && (n == 0 || runAt(i + n) < minRun))
            ++n;
        if (n < 3) {
            // Too short for an absolute run: one or two pixels as a run of their own.
            const int k = rle4 ? std::min(n, 2) : std::min(n, run);
            emitRun(i, k);
            i += k;
            continue;
        }
        out.push_back(0);
        out.push_back(std::uint8_t(n));
        std::size_t bytes = 0;
        for (int k = 0; k < n; k += rle4 ? 2 : 1, ++bytes) {
            if (rle4)
                out.push_back(std::uint8_t((pixels[i + k] << 4) | (k + 1 < n ? pixels[i + k + 1] : 0)));
            else
                out.push_back(pixels[i + k]);
        }
        if (bytes & 1)
            out.push_back(0);
        i += n;
    }
    out.push_back(0);
    out.push_back(0);
}

} // namespace zelbrix::bmp
