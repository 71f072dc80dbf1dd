#include "image/nearest_entry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/huge_pages.h"

namespace {

// Of `from` (ascending indices), the entries that can be nearest to some colour of the box
// whose lowest colour is `lo` and whose side is `width`: an entry whose nearest colour of the
// box is farther than some other entry's farthest one is strictly farther from every colour of
// the box, so it can never be chosen, nor tie. The nearest entry to any colour of the box must
// be in `from`.
void keepPossible(const std::vector<gdi::PALETTEENTRY>& entries, const std::uint8_t* from, const std::uint8_t* end,
                  const std::array<int, 3>& lo, int width, std::vector<std::uint8_t>& kept,
                  std::vector<int>& nearest)
{
    const std::array<int, 3> hi = {lo[0] + width - 1, lo[1] + width - 1, lo[2] + width - 1};
    const auto square = [](int d) { return d * d; };
    int bound = std::numeric_limits<int>::max();
    nearest.resize(std::size_t(end - from));
    for (const std::uint8_t* i = from; i != end; ++i) {
        const gdi::PALETTEENTRY& e = entries[*i];
        const int v[3] = {e.peRed, e.peGreen, e.peBlue};
        int nearSum = 0, farSum = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            nearSum += square(std::max(lo[c] - v[c], 0) + std::max(v[c] - hi[c], 0));
            farSum += square(std::max(v[c] - lo[c], hi[c] - v[c]));
        }
        nearest[std::size_t(i - from)] = nearSum;
        bound = std::min(bound, farSum);
    }
    kept.clear();
    for (const std::uint8_t* i = from; i != end; ++i)
        if (nearest[std::size_t(i - from)] <= bound)
            kept.push_back(*i);
}

} // namespace

NearestEntry::NearestEntry(gdi::HPALETTE palette)
{
    const gdi::UINT count = gdi::GetPaletteEntries(palette, 0, 0, nullptr);
    if (count == 0 || count > 256)
        return;
    entries_.resize(count);
    gdi::GetPaletteEntries(palette, 0, count, entries_.data());

    // The entries possible in a box are among those possible in any box around it: the cube
    // is halved level by level, each box searched among what its parent kept, down to the
    // cells.
    std::vector<std::uint8_t> lists(count);
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] = std::uint8_t(i);
    std::vector<std::uint32_t> starts = {0, count};
    std::vector<std::uint8_t> kept;
    std::vector<int> scratch;
    for (int bits = 1; bits <= kBits; ++bits) {
        const int side = 1 << bits;
        const int width = 256 / side;
        std::vector<std::uint8_t> childLists;
        std::vector<std::uint32_t> childStarts = {0};
        childStarts.reserve(std::size_t(side) * side * side + 1);
        for (int r = 0; r < side; ++r)
            for (int g = 0; g < side; ++g)
                for (int b = 0; b < side; ++b) {
                    const int half = side / 2;
                    const std::size_t parent = std::size_t(((r >> 1) * half + (g >> 1)) * half + (b >> 1));
                    keepPossible(entries_, lists.data() + starts[parent], lists.data() + starts[parent + 1],
                                 {r * width, g * width, b * width}, width, kept, scratch);
                    childLists.insert(childLists.end(), kept.begin(), kept.end());
                    childStarts.push_back(std::uint32_t(childLists.size()));
                }
        lists.swap(childLists);
        starts.swap(childStarts);
    }
    candidates_.swap(lists);
    cellStart_.swap(starts);
    tables_.reset(new (std::nothrow) std::uint8_t[std::size_t(kCells) * kCellColours]);
    if (!tables_)
        entries_.clear();
    else
        zelbrix::preferHugePages(tables_.get(), std::size_t(kCells) * kCellColours);
    filled_.assign(kCells, 0);
}

void NearestEntry::fill(int cell)
{
    const std::uint8_t* first = candidates_.data() + cellStart_[std::size_t(cell)];
    const std::uint8_t* end = candidates_.data() + cellStart_[std::size_t(cell) + 1];
    filled_[std::size_t(cell)] = 1;
    std::uint8_t* out = tables_.get() + std::size_t(cell) * kCellColours;
    if (end - first == 1) {
        std::memset(out, *first, kCellColours);
        return;
    }
    // Per colour of the cell the least of distance x 256 + index over the candidates: the
    // nearest, and of equally near entries the lowest index. A squared distance is one square
    // per channel, so each candidate needs only 3 x kWidth of them.
    const int lowest[3] = {(cell >> (2 * kBits)) * kWidth, ((cell >> kBits) & (kPerChannel - 1)) * kWidth,
                           (cell & (kPerChannel - 1)) * kWidth};
    std::array<std::int32_t, kCellColours> best;
    best.fill(std::numeric_limits<std::int32_t>::max());
    for (const std::uint8_t* c = first; c != end; ++c) {
        const gdi::PALETTEENTRY& e = entries_[*c];
        std::int32_t red[kWidth], green[kWidth], blue[kWidth];
        for (int v = 0; v < kWidth; ++v) {
            red[v] = (lowest[0] + v - e.peRed) * (lowest[0] + v - e.peRed) * 256;
            green[v] = (lowest[1] + v - e.peGreen) * (lowest[1] + v - e.peGreen) * 256;
            blue[v] = (lowest[2] + v - e.peBlue) * (lowest[2] + v - e.peBlue) * 256 + *c;
        }
        std::int32_t* at = best.data();
        for (int r = 0; r < kWidth; ++r)
            for (int g = 0; g < kWidth; ++g, at += kWidth) {
                const std::int32_t redGreen = red[r] + green[g];
                for (int b = 0; b < kWidth; ++b)
                    at[b] = std::min(at[b], redGreen + blue[b]);
            }
    }
    for (std::uint32_t k = 0; k < kCellColours; ++k)
        out[k] = std::uint8_t(best[k] & 255);
}
