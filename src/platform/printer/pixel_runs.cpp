/*
 * Keeps set pixels in a hash map keyed by packed coordinates, so a later set replaces an earlier
 * one. takeRects sorts them by row, then column, and merges them into rectangles.
 */
#include "platform/printer/pixel_runs.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace printer {

std::uint64_t PixelBatch::key(int x, int y)
{
    // y goes in the high 32 bits and x in the low, each through uint32_t, so negative values keep
    // their bits and come back through the int32_t casts in takeRects.
    return (std::uint64_t(std::uint32_t(y)) << 32) | std::uint32_t(x);
}

void PixelBatch::set(int x, int y, gdi::COLORREF color)
{
    pixels_[key(x, y)] = color;
}

bool PixelBatch::lookup(int x, int y, gdi::COLORREF* color) const
{
    const auto it = pixels_.find(key(x, y));
    if (it == pixels_.end())
        return false;
    *color = it->second;
    return true;
}

std::vector<ColouredRect> PixelBatch::takeRects()
{
    struct Pixel {
        int x, y;
        gdi::COLORREF color;
    };
    std::vector<Pixel> pixels;
    pixels.reserve(pixels_.size());
    for (const auto& [k, color] : pixels_)
        pixels.push_back({int(std::int32_t(k & 0xFFFFFFFFu)), int(std::int32_t(k >> 32)), color});
    pixels_.clear();
    std::sort(pixels.begin(), pixels.end(),
              [](const Pixel& a, const Pixel& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });

    // Runs along each row, then runs of equal extent and colour in consecutive rows merged into
    // one rectangle: a two-pixel-wide line of either direction becomes one rectangle per dash.
    std::vector<ColouredRect> rects;
    std::map<std::tuple<int, int, gdi::COLORREF>, std::size_t> open; // (left, right, colour)
    std::map<std::tuple<int, int, gdi::COLORREF>, std::size_t> next;
    int row = 0;
    bool firstRow = true;
    auto closeRow = [&]() {
        open.swap(next);
        next.clear();
    };
    // open holds the runs of the previous row still able to grow downward, next those of the
    // current row. A run equal in left, right and colour to an open one extends that rectangle by
    // a row. Example: pixels at x 5 and 6 in rows 10 and 11 give the run (5, 7) in each row, and
    // the second run stretches the first rectangle to span 5,10 to 6,11.
    for (std::size_t i = 0; i < pixels.size();) {
        const int y = pixels[i].y;
        if (!firstRow && y != row) {
            closeRow();
            // A skipped row ends every open rectangle, since none can grow across the gap.
            if (y != row + 1)
                open.clear();
        }
        firstRow = false;
        row = y;
        std::size_t j = i + 1;
        while (j < pixels.size() && pixels[j].y == y && pixels[j].x == pixels[j - 1].x + 1 &&
               pixels[j].color == pixels[i].color)
            ++j;
        const auto run = std::make_tuple(pixels[i].x, pixels[j - 1].x + 1, pixels[i].color);
        const auto it = open.find(run);
        if (it != open.end()) {
            rects[it->second].rect.setBottom(y);
            next[run] = it->second;
            open.erase(it);
        } else {
            next[run] = rects.size();
            rects.push_back({QRect(QPoint(pixels[i].x, y), QPoint(pixels[j - 1].x, y)), pixels[i].color});
        }
        i = j;
    }
    return rects;
}

} // namespace printer
