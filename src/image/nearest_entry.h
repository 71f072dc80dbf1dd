#pragma once
// The nearest-entry search of one palette object, answering for every colour exactly what
// gdi::GetNearestPaletteIndex answers (squared RGB distance, the lowest of equally near
// indices), but without a pass over all entries per colour: the colour cube is cut into
// 32 x 32 x 32 cells, and each cell keeps only the entries that can be nearest to some colour
// in it. The first colour asked in a cell fills the cell's table, the answer for each of its
// 8 x 8 x 8 colours, so that every later colour of the cell costs one load. The reductions ask
// it once per pixel of pictures of millions of pixels, and the error diffusion waits for each
// answer before the next pixel: the table's short path is what sets its pace.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/gdi_types.h"

class NearestEntry {
public:
    explicit NearestEntry(gdi::HPALETTE palette);

    // False when the handle names no palette with entries (GetNearestPaletteIndex would fail).
    bool Valid() const { return !entries_.empty(); }
    const gdi::PALETTEENTRY& Entry(int index) const { return entries_[std::size_t(index)]; }

    int operator()(int red, int green, int blue)
    {
        const int cell = (red >> kShift) << (2 * kBits) | (green >> kShift) << kBits | (blue >> kShift);
        const int inCell = (red & kMask) << (2 * kShift) | (green & kMask) << kShift | (blue & kMask);
        // The answer's address comes from the colour alone, not from a load: the test of the
        // cell is guessed right nearly always and is off the path to the answer.
        if (!filled_[std::size_t(cell)]) [[unlikely]]
            fill(cell);
        return tables_[std::size_t(cell) * kCellColours + std::size_t(inCell)];
    }

private:
    static constexpr int kBits = 5;          // cells per channel: 2^kBits
    static constexpr int kShift = 8 - kBits; // a channel value's cell
    static constexpr int kWidth = 1 << kShift; // colours per channel in a cell
    static constexpr int kMask = kWidth - 1;
    static constexpr int kPerChannel = 1 << kBits;
    static constexpr int kCells = 1 << (3 * kBits);
    static constexpr std::uint32_t kCellColours = 1u << (3 * kShift);

    // Fills the cell's table.
    void fill(int cell);

    std::vector<gdi::PALETTEENTRY> entries_;
    std::vector<std::uint32_t> cellStart_; // offsets into candidates_, one per cell and one more
    std::vector<std::uint8_t> candidates_; // per cell, indices ascending
    std::vector<std::uint8_t> filled_;     // per cell, whether its table holds its answers
    // A table per cell, filled on first use; pages that no filled table reaches stay untouched.
    std::unique_ptr<std::uint8_t[]> tables_;
};
