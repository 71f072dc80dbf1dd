/*
 * Picks palette entries for a 24-bit picture whose rows are blue, green, red bytes, and maps each
 * colour to its nearest entry. choosePalette first collects the exact colours. Only when there are
 * too many does it build a histogram at 5 bits per channel, repeatedly split the most populous box
 * at its median through split() and fit(), and average the pixels of each final box. NearestColour
 * caches one answer per 24-bit colour, so each distinct colour is searched once.
 */
#include "platform/zelbrix/formats/gif_quantize.h"

#include <algorithm>
#include <array>

namespace zelbrix {
namespace {

constexpr int kLevels = 32; // 5 bits per channel
using Histogram = std::vector<std::uint32_t>;

// Index into the 32 * 32 * 32 histogram, red most significant: cell(1, 2, 3) = (32 + 2) * 32 + 3 =
// 1091.
int cell(int r, int g, int b) { return (r * kLevels + g) * kLevels + b; }

struct Box {
    std::array<int, 3> low;  // red, green, blue, inclusive
    std::array<int, 3> high;
    std::uint64_t population = 0;
};

template <typename Visit>
void forEachCell(const Box& box, Visit visit)
{
    for (int r = box.low[0]; r <= box.high[0]; ++r)
        for (int g = box.low[1]; g <= box.high[1]; ++g)
            for (int b = box.low[2]; b <= box.high[2]; ++b)
                visit(r, g, b);
}

// Shrinks a box to the cells that hold pixels and counts them.
void fit(Box& box, const Histogram& counts)
{
    // Starts beyond any cell so that the first occupied cell sets both bounds. An empty box keeps
    // its old bounds but gets population zero.
    std::array<int, 3> low{kLevels, kLevels, kLevels}, high{-1, -1, -1};
    std::uint64_t population = 0;
    forEachCell(box, [&](int r, int g, int b) {
        const std::uint32_t n = counts[std::size_t(cell(r, g, b))];
        if (!n)
            return;
        population += n;
        const std::array<int, 3> at{r, g, b};
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], at[c]);
            high[c] = std::max(high[c], at[c]);
        }
    });
    box.population = population;
    if (population) {
        box.low = low;
        box.high = high;
    }
}

// Splits along the longest side at the median pixel; false when the box is a single cell.
bool split(Box& box, Box& other, const Histogram& counts)
{
    int axis = 0;
    for (int c = 1; c < 3; ++c)
        if (box.high[c] - box.low[c] > box.high[axis] - box.low[axis])
            axis = c;
    if (box.high[axis] == box.low[axis])
        return false;
    std::vector<std::uint64_t> slab(kLevels, 0);
    forEachCell(box, [&](int r, int g, int b) {
        const std::array<int, 3> at{r, g, b};
        slab[std::size_t(at[axis])] += counts[std::size_t(cell(r, g, b))];
    });
    std::uint64_t below = 0;
    int cut = box.low[axis];
    // Grows the lower half while adding the next slice still leaves it under half the population.
    // It stops at high - 1 so the upper half always keeps at least one slice. For example, slices
    // 3..6 holding 10, 5, 40, 5 of 60: cut moves to 4, then 5, and stops, giving boxes 3..5 and
    // 6..6.
    while (cut < box.high[axis] - 1 && (below + slab[std::size_t(cut)]) * 2 < box.population)
        below += slab[std::size_t(cut++)];
    other = box;
    box.high[axis] = cut;
    other.low[axis] = cut + 1;
    fit(box, counts);
    fit(other, counts);
    return true;
}

// Up to maxColours + 1 distinct colours of the picture, or empty when it has more.
std::vector<std::uint32_t> distinctColours(const PictureView& picture, int maxColours)
{
    // One bit per 24-bit colour, which is 2 MiB. Each colour is packed as blue | green << 8 | red
    // << 16 from the row's bytes.
    std::vector<std::uint8_t> seen((1u << 24) / 8, 0);
    std::vector<std::uint32_t> found;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* p = picture.row(y);
        for (int x = 0; x < picture.width; ++x, p += 3) {
            const std::uint32_t c = p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
            if (seen[c >> 3] & (1u << (c & 7)))
                continue;
            seen[c >> 3] |= std::uint8_t(1u << (c & 7));
            found.push_back(c);
            // Gives up as soon as one colour too many appears, so a picture with many colours is
            // not scanned to its end.
            if (int(found.size()) > maxColours)
                return {};
        }
    }
    return found;
}

} // namespace

std::vector<gdi::RGBQUAD> choosePalette(const PictureView& picture, int maxColours)
{
    std::vector<gdi::RGBQUAD> palette;
    // An empty result (too many colours, or no pixels) falls through to the median cut.
    if (const auto own = distinctColours(picture, maxColours); !own.empty()) {
        for (std::uint32_t c : own)
            palette.push_back(rgbQuad(std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)));
        return palette;
    }
    Histogram counts(kLevels * kLevels * kLevels, 0);
    std::vector<std::array<std::uint64_t, 3>> sums(counts.size(), {0, 0, 0});
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* p = picture.row(y);
        for (int x = 0; x < picture.width; ++x, p += 3) {
            // The top 5 bits of each channel choose the cell. The full 8-bit values are summed per
            // cell, so each box's colour is a true mean rather than a cell centre.
            const auto at = std::size_t(cell(p[2] >> 3, p[1] >> 3, p[0] >> 3));
            ++counts[at];
            sums[at][0] += p[2];
            sums[at][1] += p[1];
            sums[at][2] += p[0];
        }
    }
    std::vector<Box> boxes{Box{{0, 0, 0}, {kLevels - 1, kLevels - 1, kLevels - 1}}};
    fit(boxes[0], counts);
    while (int(boxes.size()) < maxColours) {
        // The most populous box that can still be split.
        std::size_t best = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].low != boxes[i].high && (best == boxes.size() || boxes[i].population > boxes[best].population))
                best = i;
        if (best == boxes.size())
            break;
        Box other;
        if (!split(boxes[best], other, counts))
            break;
        boxes.push_back(other);
    }
    for (const Box& box : boxes) {
        std::array<std::uint64_t, 3> total{0, 0, 0};
        forEachCell(box, [&](int r, int g, int b) {
            for (int c = 0; c < 3; ++c)
                total[std::size_t(c)] += sums[std::size_t(cell(r, g, b))][std::size_t(c)];
        });
        // Rounded mean of the box's pixels. The max keeps an empty box from dividing by zero,
        // which makes it black.
        const std::uint64_t n = std::max<std::uint64_t>(box.population, 1);
        palette.push_back(rgbQuad(std::uint8_t((total[0] + n / 2) / n), std::uint8_t((total[1] + n / 2) / n),
                                  std::uint8_t((total[2] + n / 2) / n)));
    }
    return palette;
}

NearestColour::NearestColour(std::vector<gdi::RGBQUAD> palette)
    : palette_(std::move(palette)),
      index_(std::make_unique<std::uint8_t[]>(std::size_t(1) << 24)),
      known_(std::make_unique<std::uint8_t[]>((std::size_t(1) << 24) / 8))
{
}

std::uint8_t NearestColour::index(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    const std::uint32_t c = blue | (std::uint32_t(green) << 8) | (std::uint32_t(red) << 16);
    if (!(known_[c >> 3] & (1u << (c & 7)))) {
        // Searched only the first time a colour is asked for; the known_ bit records that index_
        // holds its answer.
        index_[c] = search(blue, green, red);
        known_[c >> 3] |= std::uint8_t(1u << (c & 7));
    }
    return index_[c];
}

std::uint8_t NearestColour::search(std::uint8_t blue, std::uint8_t green, std::uint8_t red) const
{
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int dr = palette_[i].rgbRed - red, dg = palette_[i].rgbGreen - green, db = palette_[i].rgbBlue - blue;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return std::uint8_t(best);
}

} // namespace zelbrix
