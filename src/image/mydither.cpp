#include "image/mydither.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>

#include "image/dib_access.h"
#include "image/nearest_entry.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// Error sums of one pixel in sixteenths of a level, blue, green, red. No sum leaves
// -4080..4080, so 16 bits hold them.
using Cell = std::array<std::int16_t, 3>;

// The source colour of pixel (x, y from the top) as blue, green, red.
std::array<int, 3> sourceColour(const TDib& source, int bits, int height, int x, int y)
{
    const std::uint8_t* row = source.Bits + std::int64_t(height - 1 - y) * source.BytesPerLine;
    if (bits == 24)
        return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    const int index = bits == 8 ? row[x] : int(getpixel(source, x, y));
    const gdi::PALETTEENTRY& e = source.LogPalette.palPalEntry[index];
    return {e.peBlue, e.peGreen, e.peRed};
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
    // Cells 0 and W + 1 are guards that take what is pushed past the edges; they are never read.
    std::unique_ptr<Cell[]> ErrRowA(new (std::nothrow) Cell[std::size_t(W) + 2]());
    std::unique_ptr<Cell[]> ErrRowB(new (std::nothrow) Cell[std::size_t(W) + 2]());
    if (!nearest.Valid() || !ErrRowA || !ErrRowB)
        return false;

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
        next[W] = {0, 0, 0};
        // The guard keeps only adding; clearing it keeps it from wrapping.
        next[W + 1] = {0, 0, 0};

        for (int i = 1, x = first; i <= W; ++i, x += d) {
            const std::array<int, 3> colour = sourceColour(Source, bits, H, x, y);
            std::array<int, 3> value{};
            for (int c = 0; c < 3; ++c)
                value[std::size_t(c)] = std::clamp(colour[std::size_t(c)] + (cur[i][std::size_t(c)] + 8) / 16, 0, 255);
            const int index = nearest(value[2], value[1], value[0]);
            setpixel(Target, x, y, std::uint32_t(index));
            const gdi::PALETTEENTRY& chosen = Target.LogPalette.palPalEntry[index];
            const std::array<int, 3> entry = {chosen.peBlue, chosen.peGreen, chosen.peRed};
            for (std::size_t c = 0; c < 3; ++c) {
                const int e = value[c] - entry[c];
                next[W - i][c] = std::int16_t(e);               // below ahead: nothing earlier this row
                next[W + 2 - i][c] = std::int16_t(next[W + 2 - i][c] + 3 * e); // below behind
                next[W + 1 - i][c] = std::int16_t(next[W + 1 - i][c] + 5 * e); // below
                cur[i + 1][c] = std::int16_t(cur[i + 1][c] + 7 * e);           // ahead
            }
        }
    }
    progress(0);
    return true;
}
