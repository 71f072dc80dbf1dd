#pragma once
// The nearest-entry search of one palette object, answering for every colour exactly what
// gdi::GetNearestPaletteIndex answers (squared RGB distance, the lowest of equally near
// indices), but without a pass over all entries per colour: the colour cube is cut into
// 16 x 16 x 16 cells, and each cell keeps only the entries that can be nearest to some colour
// in it. The reductions ask it once per pixel of pictures of millions of pixels.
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
        const int cell = (red >> 4) << 8 | (green >> 4) << 4 | (blue >> 4);
        const std::uint8_t* c = candidates_.data() + cellStart_[std::size_t(cell)];
        const std::uint8_t* end = candidates_.data() + cellStart_[std::size_t(cell) + 1];
        int best = *c;
        int bestDistance = distance(best, red, green, blue);
        for (++c; c != end; ++c) {
            const int d = distance(*c, red, green, blue);
            if (d < bestDistance) {
                bestDistance = d;
                best = *c;
            }
        }
        return best;
    }

private:
    int distance(int index, int red, int green, int blue) const
    {
        const gdi::PALETTEENTRY& e = entries_[std::size_t(index)];
        const int dr = e.peRed - red;
        const int dg = e.peGreen - green;
        const int db = e.peBlue - blue;
        return dr * dr + dg * dg + db * db;
    }

    std::vector<gdi::PALETTEENTRY> entries_;
    std::vector<std::uint32_t> cellStart_; // 4097 offsets into candidates_
    std::vector<std::uint8_t> candidates_; // per cell, in ascending index order
};
