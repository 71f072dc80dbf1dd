#include "image/mydither.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "image/dib_access.h"
#include "image/nearest_entry.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// Error sums of one pixel in sixteenths of a level, blue, green, red. No sum leaves
// -4080..4080, so 16 bits hold them.
using Cell = std::array<std::int16_t, 3>;

// The source colours of picture row y (from the top) as blue, green, red, three bytes a pixel.
const std::uint8_t* sourceRow(const TDib& source, int bits, int height, int y, std::vector<std::uint8_t>& colours)
{
    const std::uint8_t* row = source.Bits + std::int64_t(height - 1 - y) * source.BytesPerLine;
    if (bits == 24)
        return row;
    const int W = DibWidth(source);
    for (int x = 0; x < W; ++x) {
        const int index = bits == 8 ? row[x] : int(getpixel(source, x, y));
        const gdi::PALETTEENTRY& e = source.LogPalette.palPalEntry[index];
        colours[std::size_t(3 * x)] = e.peBlue;
        colours[std::size_t(3 * x + 1)] = e.peGreen;
        colours[std::size_t(3 * x + 2)] = e.peRed;
    }
    return colours.data();
}

} // namespace

bool FloydSteinbergDither(TDib Source, TDib Target, const zelbrix::Progress& progress)
{
    if (!Target.Bits || !Source.Bits)
        return false;
    const NearestEntry nearest(Target.PaletteHandle);
    const int W = DibWidth(Source);
    const int H = DibHeight(Source);
    const int bits = DibBitCount(Source);
    const int targetBits = DibBitCount(Target);
    // Cells 0 and W + 1 take what is pushed past the edges; they are never read.
    std::unique_ptr<Cell[]> ErrRowA(new (std::nothrow) Cell[std::size_t(W) + 2]());
    std::unique_ptr<Cell[]> ErrRowB(new (std::nothrow) Cell[std::size_t(W) + 2]());
    std::vector<std::uint8_t> colours, indices;
    try {
        colours.resize(bits == 24 ? 0 : std::size_t(3) * W);
        indices.resize(std::size_t(W));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!nearest.Valid() || !ErrRowA || !ErrRowB)
        return false;
    // The entries as the target's record holds them, blue, green, red: the errors are measured
    // against these.
    std::array<std::array<int, 3>, 256> entry{};
    for (std::size_t k = 0; k < entry.size(); ++k) {
        const gdi::PALETTEENTRY& e = Target.LogPalette.palPalEntry[k];
        entry[k] = {e.peBlue, e.peGreen, e.peRed};
    }

    progress(0);
    bool RightToLeft = false;
    for (int y = 0; y < H; ++y) {
        progress(zelbrix::rowPercent(y, H));
        // Each row holds its cells in the scan order of the picture row that reads it: the
        // pixel scanned i-th reads cell i of the current row, and the pixel below it is the
        // i-th last of the next row's (opposite) scan, cell W + 1 - i.
        Cell* cur = RightToLeft ? ErrRowB.get() : ErrRowA.get();
        Cell* next = RightToLeft ? ErrRowA.get() : ErrRowB.get();
        const int first = RightToLeft ? W - 1 : 0;
        const int d = RightToLeft ? -1 : 1;
        RightToLeft = !RightToLeft;

        const std::uint8_t* row = sourceRow(Source, bits, H, y, colours);
        // What a pixel passes on stays in registers until a cell has all it gets, and the cell
        // is written once: a cell of the next row gets 1 x the error of the pixel scanned two
        // before the one above it, 5 x that of the one above and 3 x that of the one after.
        int ahead[3] = {0, 0, 0};      // 7 x the last error, for the pixel ahead
        int below[3] = {0, 0, 0};      // cell W + 1 - i, below the pixel, so far
        int belowAhead[3] = {0, 0, 0}; // cell W - i so far
        for (int i = 1, x = first; i <= W; ++i, x += d) {
            const std::uint8_t* colour = row + 3 * x;
            int value[3];
            for (std::size_t c = 0; c < 3; ++c)
                value[c] = std::clamp(colour[c] + (cur[i][c] + ahead[c] + 8) / 16, 0, 255);
            const int index = nearest(value[2], value[1], value[0]);
            indices[std::size_t(x)] = std::uint8_t(index);
            const std::array<int, 3>& chosen = entry[std::size_t(index)];
            for (std::size_t c = 0; c < 3; ++c) {
                const int e = value[c] - chosen[c];
                next[W + 2 - i][c] = std::int16_t(below[c] + 3 * e); // below behind: finished
                below[c] = belowAhead[c] + 5 * e;
                belowAhead[c] = e;
                ahead[c] = 7 * e;
            }
        }
        for (std::size_t c = 0; c < 3; ++c) {
            next[1][c] = std::int16_t(below[c]);
            next[0][c] = std::int16_t(belowAhead[c]);
        }
        if (targetBits == 8)
            std::copy(indices.begin(), indices.end(),
                      Target.Bits + std::int64_t(H - 1 - y) * Target.BytesPerLine);
        else
            for (int x = 0; x < W; ++x)
                setpixel(Target, x, y, indices[std::size_t(x)]);
    }
    progress(0);
    return true;
}
