#pragma once
// Pixel helpers the file formats share: packing palette indices into stored rows, the picture
// depth that holds a palette, a read-only view of a picture for the writers, and progress by rows.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/picture_info.h"
#include "platform/zelbrix/tdib.h"

namespace zelbrix {

// The picture depth for a paletted file of `colours` colours: 1..2 -> 1, 3..16 -> 4, else 8.
int bitsForColours(int colours);

// Palette index of pixel x of a 1-, 4- or 8-bit stored row, and the reverse.
inline std::uint8_t indexAt(const std::uint8_t* row, int x, int bitCount)
{
    switch (bitCount) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default: return row[x];
    }
}
inline void putIndex(std::uint8_t* row, int x, int bitCount, std::uint8_t index)
{
    switch (bitCount) {
    case 1: {
        const std::uint8_t mask = std::uint8_t(0x80 >> (x & 7));
        row[x >> 3] = index ? (row[x >> 3] | mask) : (row[x >> 3] & ~mask);
        break;
    }
    case 4:
        row[x >> 1] = (x & 1) ? std::uint8_t((row[x >> 1] & 0xF0) | (index & 0x0F))
                              : std::uint8_t((row[x >> 1] & 0x0F) | (index << 4));
        break;
    default: row[x] = index;
    }
}

// `count` grey levels from black to white.
void greyPalette(gdi::RGBQUAD* out, int count);
gdi::RGBQUAD rgbQuad(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// A picture as the writers read it: the checked record with its colour table.
struct PictureView {
    int width;
    int height;
    int bitCount;         // 1, 4, 8 or 24
    int colourCount;      // 2, 16 or 256 for paletted pictures, 0 for 24 bits
    const gdi::RGBQUAD* colours;
    const std::uint8_t* bits;
    std::int32_t bytesPerLine;

    // Stored bytes of row y counted from the top.
    const std::uint8_t* row(int y) const { return bits + std::int64_t(height - 1 - y) * bytesPerLine; }
    // Whether every palette colour is a grey (red = green = blue).
    bool paletteIsGrey() const;
};
std::optional<PictureView> viewPicture(const TDib& picture);

// Reports the percentage of rows done by the library's row convention, each value once and
// rising, with 100 at the end. Trivially destructible, so it may live inside a codec's setjmp frame.
class RowProgress {
public:
    RowProgress(DecodeTarget& target, int rows) : target_(&target), rows_(rows) {}
    RowProgress(const Progress& progress, int rows) : progress_(&progress), rows_(rows) {}
    void row(int r) { report(rowPercent(std::min(r, rows_ - 1), rows_)); }
    void finish() { report(100); }

private:
    void report(int percent);

    DecodeTarget* target_ = nullptr;
    const Progress* progress_ = nullptr;
    int rows_;
    int last_ = -1;
};

} // namespace zelbrix
