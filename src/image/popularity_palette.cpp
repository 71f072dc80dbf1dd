#include "image/popularity_palette.h"

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "image/dib_access.h"

namespace {

constexpr int kKeys = 32768;

} // namespace

void SortHistogram(std::uint16_t* ColourCounts, std::uint16_t* ColourKeys, int L, int R)
{
    // The two parts of a partition are sorted apart from each other, so the smaller is sorted
    // by recursion and the larger by the loop: the same order, at a stack depth of log n.
    while (L < R) {
        int i = L;
        int j = R;
        const std::uint16_t p = ColourCounts[(L + R) / 2];
        do {
            while (ColourCounts[i] < p)
                ++i;
            while (p < ColourCounts[j])
                --j;
            if (i <= j) {
                std::swap(ColourCounts[i], ColourCounts[j]);
                std::swap(ColourKeys[i], ColourKeys[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - L < R - i) {
            if (L < j)
                SortHistogram(ColourCounts, ColourKeys, L, j);
            L = i;
        } else {
            if (i < R)
                SortHistogram(ColourCounts, ColourKeys, i, R);
            R = j;
        }
    }
}

bool PopularityPalette(TDib Picture, int Count, int Shift, PopularColourList& PopularColours,
                       const zelbrix::Progress& progress)
{
    std::unique_ptr<std::uint16_t[]> ColourCounts(new (std::nothrow) std::uint16_t[kKeys]());
    std::unique_ptr<std::uint16_t[]> ColourKeys(new (std::nothrow) std::uint16_t[kKeys]);
    if (!ColourCounts || !ColourKeys)
        return false;
    progress(0);
    for (int k = 0; k < kKeys; ++k)
        ColourKeys[std::size_t(k)] = std::uint16_t(k);

    const int width = DibWidth(Picture);
    const int height = DibHeight(Picture);
    const gdi::PALETTEENTRY* palette = Picture.LogPalette.palPalEntry;
    std::uint16_t* counts = ColourCounts.get();
    // The pixel's key; `direct` as a type, so that each kind of picture gets its own loops.
    const auto key = [palette, Shift](auto direct, const std::uint8_t* row, int x) {
        int red, green, blue;
        if constexpr (decltype(direct)::value) {
            blue = row[3 * x];
            green = row[3 * x + 1];
            red = row[3 * x + 2];
        } else {
            red = palette[row[x]].peRed;
            green = palette[row[x]].peGreen;
            blue = palette[row[x]].peBlue;
        }
        return (red >> Shift) * 1024 + (green >> Shift) * 32 + (blue >> Shift);
    };
    // A run of one key is added at once, rather than the count being read back right after
    // each pixel's write: within a run only that key's count moves, so the run reaches a
    // halving exactly where its pixels one by one would.
    const auto add = [counts](int k, int run) {
        if (counts[k] + run <= 65535) {
            counts[k] = std::uint16_t(counts[k] + run);
            return;
        }
        for (; run > 0; --run) {
            if (counts[k] == 65535)
                for (int c = 0; c < kKeys; ++c)
                    counts[c] = std::uint16_t(counts[c] >> 1);
            ++counts[k];
        }
    };
    // Runs pay where they are long, as in smooth pictures; in noisy ones a missed guess at
    // each run's end costs more than the pixel's own count. A row is counted the way that the
    // row before it favours.
    const auto countRows = [&](auto direct) {
        bool longRuns = true;
        for (int r = 0; r < height; ++r) {
            progress(zelbrix::rowPercent(r, height));
            const std::uint8_t* row = Picture.Bits + std::int64_t(r) * Picture.BytesPerLine;
            if (width == 0)
                continue;
            int runKey = key(direct, row, 0), runs = 0;
            if (longRuns) {
                int run = 0;
                for (int x = 0; x < width; ++x) {
                    const int k = key(direct, row, x);
                    if (k != runKey) {
                        add(runKey, run);
                        runKey = k;
                        run = 0;
                        ++runs;
                    }
                    ++run;
                }
                add(runKey, run);
            } else {
                for (int x = 0; x < width; ++x) {
                    const int k = key(direct, row, x);
                    runs += k != runKey;
                    runKey = k;
                    if (counts[k] == 65535)
                        add(k, 1);
                    else
                        ++counts[k];
                }
            }
            longRuns = runs < width / 4;
        }
    };
    if (DibBitCount(Picture) == 24)
        countRows(std::true_type{});
    else
        countRows(std::false_type{});

    SortHistogram(counts, ColourKeys.get(), 0, kKeys - 1);
    for (int k = 0; k < Count; ++k) {
        const int key = ColourKeys[std::size_t(kKeys - 1 - k)];
        PopularColours[std::size_t(k)] = {std::uint8_t((key >> 10) << Shift),
                                          std::uint8_t(((key >> 5) & 31) << Shift),
                                          std::uint8_t((key & 31) << Shift)};
    }
    progress(0);
    return true;
}
