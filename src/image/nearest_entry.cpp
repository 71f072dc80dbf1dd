#include "image/nearest_entry.h"

#include <algorithm>
#include <array>

#include "platform/gdi/gdi.h"

namespace {

constexpr int kLevels = 16; // cells per channel
constexpr int kCellWidth = 256 / kLevels;

// Squared distances along one channel from value v to the nearest and farthest level of cell c.
int nearSquare(int v, int c)
{
    const int lo = c * kCellWidth;
    const int hi = lo + kCellWidth - 1;
    const int d = v < lo ? lo - v : (v > hi ? v - hi : 0);
    return d * d;
}

int farSquare(int v, int c)
{
    const int lo = c * kCellWidth;
    const int hi = lo + kCellWidth - 1;
    const int d = std::max(v > lo ? v - lo : lo - v, v > hi ? v - hi : hi - v);
    return d * d;
}

} // namespace

NearestEntry::NearestEntry(gdi::HPALETTE palette)
{
    const gdi::UINT count = gdi::GetPaletteEntries(palette, 0, 0, nullptr);
    if (count == 0 || count > 256)
        return;
    entries_.resize(count);
    gdi::GetPaletteEntries(palette, 0, count, entries_.data());
    const int n = int(count);

    // Per channel and cell level, the near and far squares of every entry.
    std::vector<std::array<int, 3>> nearSq(std::size_t(kLevels * n)), farSq(std::size_t(kLevels * n));
    for (int c = 0; c < kLevels; ++c)
        for (int i = 0; i < n; ++i) {
            const gdi::PALETTEENTRY& e = entries_[std::size_t(i)];
            const std::size_t at = std::size_t(c * n + i);
            nearSq[at] = {nearSquare(e.peRed, c), nearSquare(e.peGreen, c), nearSquare(e.peBlue, c)};
            farSq[at] = {farSquare(e.peRed, c), farSquare(e.peGreen, c), farSquare(e.peBlue, c)};
        }

    // An entry whose nearest point of the cell is farther than some other entry's farthest
    // point is strictly farther from every colour of the cell, so it can never be chosen.
    cellStart_.reserve(kLevels * kLevels * kLevels + 1);
    std::vector<int> nearest(count);
    for (int r = 0; r < kLevels; ++r)
        for (int g = 0; g < kLevels; ++g)
            for (int b = 0; b < kLevels; ++b) {
                cellStart_.push_back(std::uint32_t(candidates_.size()));
                int bound = 3 * 256 * 256;
                for (int i = 0; i < n; ++i) {
                    nearest[std::size_t(i)] = nearSq[std::size_t(r * n + i)][0] +
                                              nearSq[std::size_t(g * n + i)][1] +
                                              nearSq[std::size_t(b * n + i)][2];
                    bound = std::min(bound, farSq[std::size_t(r * n + i)][0] + farSq[std::size_t(g * n + i)][1] +
                                                farSq[std::size_t(b * n + i)][2]);
                }
                for (int i = 0; i < n; ++i)
                    if (nearest[std::size_t(i)] <= bound)
                        candidates_.push_back(std::uint8_t(i));
            }
    cellStart_.push_back(std::uint32_t(candidates_.size()));
}
