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

// What the pixels scanned so far pass on in one channel, besides the finished cells.
struct Passed {
    int ahead = 0;      // 7 x the last error, for the pixel ahead
    int below = 0;      // the cell below the last pixel so far
    int belowAhead = 0; // the cell below ahead of it so far

    // The pixel's level: its colour and the sum its cell holds and the pixel behind passed on.
    int level(int colour, int sum) const { return std::clamp(colour + (sum + ahead + 8) / 16, 0, 255); }
    // Passes the error of the level against the chosen entry's channel on; returns the
    // finished cell below behind the pixel. The next pixel waits for `ahead`: 7 x the level
    // less 7 x the channel, taken from a table, is one step from the chosen entry.
    std::int16_t pass(int level, int channel, int sevenChannel)
    {
        const int e = level - channel;
        const auto finished = std::int16_t(below + 3 * e);
        below = belowAhead + 5 * e;
        belowAhead = e;
        ahead = 7 * level - sevenChannel;
        return finished;
    }
};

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
    NearestEntry nearest(Target.PaletteHandle);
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
    // The entries as the target's record holds them, blue, green, red, and 7 x each: the errors
    // are measured against these.
    std::array<std::array<int, 6>, 256> entry{};
    for (std::size_t k = 0; k < entry.size(); ++k) {
        const gdi::PALETTEENTRY& e = Target.LogPalette.palPalEntry[k];
        entry[k] = {e.peBlue, e.peGreen, e.peRed, 7 * e.peBlue, 7 * e.peGreen, 7 * e.peRed};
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
        Passed blue, green, red;
        for (int i = 1, x = first; i <= W; ++i, x += d) {
            const std::uint8_t* colour = row + 3 * x;
            const Cell& sums = cur[i];
            const int b = blue.level(colour[0], sums[0]);
            const int g = green.level(colour[1], sums[1]);
            const int r = red.level(colour[2], sums[2]);
            const int index = nearest(r, g, b);
            indices[std::size_t(x)] = std::uint8_t(index);
            const std::array<int, 6>& chosen = entry[std::size_t(index)];
            Cell& behind = next[W + 2 - i];
            behind[0] = blue.pass(b, chosen[0], chosen[3]);
            behind[1] = green.pass(g, chosen[1], chosen[4]);
            behind[2] = red.pass(r, chosen[2], chosen[5]);
        }
        next[1] = {std::int16_t(blue.below), std::int16_t(green.below), std::int16_t(red.below)};
        next[0] = {std::int16_t(blue.belowAhead), std::int16_t(green.belowAhead), std::int16_t(red.belowAhead)};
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
