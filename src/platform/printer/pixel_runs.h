#pragma once
// Single pixels set one after another on a printer page become few filled rectangles: the guide
// lines are set pixel by pixel, and a page description of thousands of one-pixel squares would
// be slow to send and to print.
#include <QRect>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace printer {

struct ColouredRect {
    QRect rect;
    gdi::COLORREF color;
};

// Pixels set since the last other drawing on the page; a later set of a position wins.
class PixelBatch {
public:
    void set(int x, int y, gdi::COLORREF color);
    // The colour last set at (x, y) in this batch, if any.
    bool lookup(int x, int y, gdi::COLORREF* color) const;
    bool empty() const { return pixels_.empty(); }
    std::size_t size() const { return pixels_.size(); }
    // The batch as non-overlapping rectangles that cover exactly its pixels in their colours;
    // the batch is empty afterwards.
    std::vector<ColouredRect> takeRects();

private:
    static std::uint64_t key(int x, int y);
    std::unordered_map<std::uint64_t, gdi::COLORREF> pixels_;
};

} // namespace printer
