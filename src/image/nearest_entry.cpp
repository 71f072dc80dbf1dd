#include "image/nearest_entry.h"

#include <algorithm>
#include <array>

#include "platform/gdi/gdi.h"

namespace {

// A box of the colour cube: per channel (red, green, blue) the lowest and highest level.
struct Box {
    std::array<int, 3> lo, hi;
};

// Squared distances from an entry to the nearest and to the farthest colour of a box.
int nearSquare(const gdi::PALETTEENTRY& e, const Box& box)
{
    const int v[3] = {e.peRed, e.peGreen, e.peBlue};
    int sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const int d = v[c] < box.lo[c] ? box.lo[c] - v[c] : (v[c] > box.hi[c] ? v[c] - box.hi[c] : 0);
        sum += d * d;
    }
    return sum;
}

int farSquare(const gdi::PALETTEENTRY& e, const Box& box)
{
    const int v[3] = {e.peRed, e.peGreen, e.peBlue};
    int sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const int d = std::max(v[c] - box.lo[c], box.hi[c] - v[c]);
        sum += d * d;
    }
    return sum;
}

// Of `from` (ascending indices), the entries that can be nearest to some colour of the box: an
// entry whose nearest colour of the box is farther than some other entry's farthest one is
// strictly farther from every colour of the box, so it can never be chosen, nor tie.
void keepPossible(const std::vector<gdi::PALETTEENTRY>& entries, const std::vector<std::uint8_t>& from,
                  const Box& box, std::vector<std::uint8_t>& kept, std::vector<int>& nearest)
{
    int bound = 3 * 256 * 256;
    nearest.resize(from.size());
    for (std::size_t k = 0; k < from.size(); ++k) {
        const gdi::PALETTEENTRY& e = entries[from[k]];
        nearest[k] = nearSquare(e, box);
        bound = std::min(bound, farSquare(e, box));
    }
    kept.clear();
    for (std::size_t k = 0; k < from.size(); ++k)
        if (nearest[k] <= bound)
            kept.push_back(from[k]);
}

Box cellBox(int r, int g, int b, int width)
{
    return {{r * width, g * width, b * width}, {r * width + width - 1, g * width + width - 1, b * width + width - 1}};
}

} // namespace

NearestEntry::NearestEntry(gdi::HPALETTE palette)
{
    const gdi::UINT count = gdi::GetPaletteEntries(palette, 0, 0, nullptr);
    if (count == 0 || count > 256)
        return;
    entries_.resize(count);
    gdi::GetPaletteEntries(palette, 0, count, entries_.data());

    // The entries possible in a cell are among those possible in any box around it: each
    // cell of twice the width is searched among all entries once, its eight cells among what
    // it keeps.
    std::vector<std::uint8_t> all(count);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = std::uint8_t(i);
    constexpr int kCells = 1 << kBits;
    constexpr int kWidth = 256 / kCells;
    cellStart_.assign(std::size_t(kCells) * kCells * kCells + 1, 0);
    std::vector<std::vector<Candidate>> perCell(std::size_t(kCells) * kCells * kCells);
    std::vector<std::uint8_t> coarse, fine;
    std::vector<int> scratch;
    for (int R = 0; R < kCells / 2; ++R)
        for (int G = 0; G < kCells / 2; ++G)
            for (int B = 0; B < kCells / 2; ++B) {
                keepPossible(entries_, all, cellBox(R, G, B, 2 * kWidth), coarse, scratch);
                for (int k = 0; k < 8; ++k) {
                    const int r = 2 * R + (k >> 2), g = 2 * G + ((k >> 1) & 1), b = 2 * B + (k & 1);
                    const Box box = cellBox(r, g, b, kWidth);
                    keepPossible(entries_, coarse, box, fine, scratch);
                    std::vector<Candidate>& cell = perCell[std::size_t((r << (2 * kBits)) | (g << kBits) | b)];
                    for (std::uint8_t i : fine) {
                        const gdi::PALETTEENTRY& e = entries_[i];
                        cell.push_back({e.peRed, e.peGreen, e.peBlue, i, nearSquare(e, box)});
                    }
                    std::stable_sort(cell.begin(), cell.end(), [](const Candidate& a, const Candidate& b) {
                        return a.cellDistance < b.cellDistance;
                    });
                }
            }
    for (std::size_t c = 0; c < perCell.size(); ++c) {
        cellStart_[c] = std::uint32_t(candidates_.size());
        candidates_.insert(candidates_.end(), perCell[c].begin(), perCell[c].end());
    }
    cellStart_.back() = std::uint32_t(candidates_.size());
}
