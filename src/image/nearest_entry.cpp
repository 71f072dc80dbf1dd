#include "image/nearest_entry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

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
    constexpr int kWidth = 256 / kPerChannel;
    cellStart_.assign(std::size_t(kCells) + 1, 0);
    std::vector<std::vector<Candidate>> perCell(kCells);
    std::vector<std::uint8_t> coarse, fine;
    std::vector<int> scratch;
    for (int R = 0; R < kPerChannel / 2; ++R)
        for (int G = 0; G < kPerChannel / 2; ++G)
            for (int B = 0; B < kPerChannel / 2; ++B) {
                keepPossible(entries_, all, cellBox(R, G, B, 2 * kWidth), coarse, scratch);
                for (int k = 0; k < 8; ++k) {
                    const int r = 2 * R + (k >> 2), g = 2 * G + ((k >> 1) & 1), b = 2 * B + (k & 1);
                    keepPossible(entries_, coarse, cellBox(r, g, b, kWidth), fine, scratch);
                    std::vector<Candidate>& cell = perCell[std::size_t((r << (2 * kBits)) | (g << kBits) | b)];
                    for (std::uint8_t i : fine)
                        cell.push_back({entries_[i].peRed, entries_[i].peGreen, entries_[i].peBlue, i});
                }
            }
    std::uint32_t tableCount = count;
    for (std::size_t c = 0; c < perCell.size(); ++c) {
        cellStart_[c] = std::uint32_t(candidates_.size());
        candidates_.insert(candidates_.end(), perCell[c].begin(), perCell[c].end());
        tableCount += perCell[c].size() > 1 ? 1 : 0;
    }
    cellStart_.back() = std::uint32_t(candidates_.size());
    // Pages of the room that no table reaches are never touched.
    tables_.reset(new (std::nothrow) std::uint8_t[std::size_t(tableCount) * kCellColours]);
    if (!tables_)
        entries_.clear();
    cellTable_.assign(kCells, kUnfilled);
    entryTable_.assign(count, kUnfilled);
}

std::uint32_t NearestEntry::fill(int cell)
{
    const Candidate* first = candidates_.data() + cellStart_[std::size_t(cell)];
    const Candidate* end = candidates_.data() + cellStart_[std::size_t(cell) + 1];
    std::uint32_t& table = end - first == 1 ? entryTable_[first->index] : cellTable_[std::size_t(cell)];
    if (table == kUnfilled) {
        table = tablesUsed_;
        tablesUsed_ += kCellColours;
        std::uint8_t* out = tables_.get() + table;
        if (end - first == 1) {
            std::memset(out, first->index, kCellColours);
        } else {
            // Per colour of the cell the least of distance x 256 + index over the candidates:
            // the nearest, and of equally near ones the lowest index. A squared distance is
            // the sum of one square per channel, so each candidate needs only 3 x 8 of them.
            constexpr int kSide = 1 << kShift;
            const int lowest[3] = {(cell >> (2 * kBits)) << kShift, ((cell >> kBits) & (kPerChannel - 1)) << kShift,
                                   (cell & (kPerChannel - 1)) << kShift};
            std::array<std::int32_t, kCellColours> best;
            best.fill(std::numeric_limits<std::int32_t>::max());
            for (const Candidate* c = first; c != end; ++c) {
                std::int32_t red[kSide], green[kSide], blue[kSide];
                for (int v = 0; v < kSide; ++v) {
                    red[v] = (lowest[0] + v - c->red) * (lowest[0] + v - c->red) * 256;
                    green[v] = (lowest[1] + v - c->green) * (lowest[1] + v - c->green) * 256;
                    blue[v] = (lowest[2] + v - c->blue) * (lowest[2] + v - c->blue) * 256 + c->index;
                }
                std::int32_t* at = best.data();
                for (int r = 0; r < kSide; ++r)
                    for (int g = 0; g < kSide; ++g, at += kSide) {
                        const std::int32_t redGreen = red[r] + green[g];
                        for (int b = 0; b < kSide; ++b)
                            at[b] = std::min(at[b], redGreen + blue[b]);
                    }
            }
            for (std::uint32_t k = 0; k < kCellColours; ++k)
                out[k] = std::uint8_t(best[k] & 255);
        }
    }
    return table;
}
