#pragma once
// The nearest-entry search of one palette object, answering for every colour exactly what
// gdi::GetNearestPaletteIndex answers (squared RGB distance, the lowest of equally near
// indices), but without a pass over all entries per colour: the colour cube is cut into
// 32 x 32 x 32 cells, and each cell keeps only the entries that can be nearest to some colour
// in it, nearest to the cell first, so that a search stops as soon as the rest are farther.
// The reductions ask it once per pixel of pictures of millions of pixels.
#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_types.h"

class NearestEntry {
public:
    explicit NearestEntry(gdi::HPALETTE palette);

    // False when the handle names no palette with entries (GetNearestPaletteIndex would fail).
    bool Valid() const { return !entries_.empty(); }
    const gdi::PALETTEENTRY& Entry(int index) const { return entries_[std::size_t(index)]; }

    int operator()(int red, int green, int blue) const
    {
        const int cell = (red >> kShift) << (2 * kBits) | (green >> kShift) << kBits | (blue >> kShift);
        const Candidate* c = candidates_.data() + cellStart_[std::size_t(cell)];
        const Candidate* end = candidates_.data() + cellStart_[std::size_t(cell) + 1];
        int best = c->index;
        int bestDistance = c->distance(red, green, blue);
        // No colour of the cell is nearer to a later candidate than its cellDistance.
        for (++c; c != end && c->cellDistance <= bestDistance; ++c) {
            const int d = c->distance(red, green, blue);
            if (d < bestDistance || (d == bestDistance && c->index < best)) {
                bestDistance = d;
                best = c->index;
            }
        }
        return best;
    }

private:
    static constexpr int kBits = 5;          // cells per channel: 2^kBits
    static constexpr int kShift = 8 - kBits; // a channel value's cell

    struct Candidate {
        std::uint8_t red, green, blue, index;
        std::int32_t cellDistance; // squared distance to the nearest colour of the cell

        int distance(int r, int g, int b) const
        {
            const int dr = red - r;
            const int dg = green - g;
            const int db = blue - b;
            return dr * dr + dg * dg + db * db;
        }
    };

    std::vector<gdi::PALETTEENTRY> entries_;
    std::vector<std::uint32_t> cellStart_; // offsets into candidates_, one per cell and one more
    std::vector<Candidate> candidates_;    // per cell, by cellDistance, then index
};
