#include "retouch/filter_convolve.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <type_traits>
#include <vector>

#include "image/dib_access.h"
#include "platform/zelbrix/codec.h"
#include "retouch/filter_row_bands.h"

namespace {

std::uint8_t* storedRow(const TDib& dib, std::int32_t r)
{
    return dib.Bits + std::int64_t(r) * dib.BytesPerLine;
}

// One non-zero weight of the window.
struct Tap {
    std::int32_t row;    // window row, 0 at the top
    std::int32_t column; // window column, 0 at the left
    std::int32_t weight;
};

std::vector<Tap> tapsOf(const TFilterEntry& transposed)
{
    std::vector<Tap> taps;
    for (std::int32_t r = 0; r < 5; ++r)
        for (std::int32_t c = 0; c < 5; ++c)
            if (const std::int32_t w = transposed.Kernel[c][r]; w != 0)
                taps.push_back({r, c, w});
    return taps;
}

// sum[i] += weight x in[i] over a stretch, in blocks of a fixed length that the compiler turns
// into vector instructions. A weight of at most 128 either way gives products that fit 16 bits,
// which the vector units multiply many at a time; others take 32-bit products.
void accumulate(std::uint32_t* __restrict sum, const std::uint8_t* __restrict in, std::int32_t weight,
                std::int32_t count)
{
    constexpr std::int32_t kBlock = 32;
    std::int32_t i = 0;
    if (weight >= -128 && weight <= 128) {
        const auto w = std::int16_t(weight);
        for (; i + kBlock <= count; i += kBlock)
            for (std::int32_t k = 0; k < kBlock; ++k)
                sum[i + k] += std::uint32_t(std::int32_t(std::int16_t(w * std::int16_t(in[i + k]))));
    }
    for (; i < count; ++i)
        sum[i] += std::uint32_t(weight) * in[i];
}

std::uint8_t clamped(std::int32_t v)
{
    return std::uint8_t(std::clamp(v, 0, 255));
}

// out[i] := sum[i] div divisor + bias, clamped to 0..255, for sums of 32 bits (taken as signed,
// as they wrap) or 16 bits. For divisors below 2^22 the quotient of two doubles, truncated, is
// exactly the integer quotient of 32-bit values (its rounding error stays below the distance
// 1 / divisor of a true fraction from the next whole number), and doubles divide in vector
// instructions where integers do not; for 16-bit sums floats are as exact and twice as many.
template <typename Sum>
void finish(const Sum* __restrict sum, std::uint8_t* __restrict out, std::int32_t divisor, std::int32_t bias,
            std::int32_t count)
{
    using Quotient = std::conditional_t<sizeof(Sum) == 2, float, double>;
    std::int32_t i = 0;
    constexpr std::int32_t kBlock = 16;
    if (divisor == 1) {
        for (; i + kBlock <= count; i += kBlock)
            for (std::int32_t k = 0; k < kBlock; ++k)
                out[i + k] = clamped(std::int32_t(sum[i + k]) + bias);
    } else if (divisor < (1 << 22)) {
        const auto d = Quotient(divisor);
        for (; i + kBlock <= count; i += kBlock)
            for (std::int32_t k = 0; k < kBlock; ++k)
                out[i + k] = clamped(std::int32_t(Quotient(std::int32_t(sum[i + k])) / d) + bias);
    }
    for (; i < count; ++i)
        out[i] = clamped(std::int32_t(sum[i]) / divisor + bias);
}

// A kernel that is the product of a column and a row of whole numbers, weight (r, c) =
// down[r] x across[c] over the window rows and columns it covers, is summed in two passes of a
// few weights each instead of one of all its weights. Integer sums, even wrapping ones, come out
// the same in any order, so the result is the same to the bit.
struct Separable {
    std::int32_t firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    std::int32_t down[5] = {}, across[5] = {};
    // The passes fit 16-bit sums: no partial sum can pass 32767 either way.
    bool narrow = false;
};

// The rectangle of the window that holds the taps, and their weights in it.
struct Extent {
    std::int32_t top = 4, bottom = 0, left = 4, right = 0;
    std::int32_t w[5][5] = {};
};

Extent extentOf(const std::vector<Tap>& taps)
{
    Extent e;
    for (const Tap& t : taps) {
        e.top = std::min(e.top, t.row);
        e.bottom = std::max(e.bottom, t.row);
        e.left = std::min(e.left, t.column);
        e.right = std::max(e.right, t.column);
        e.w[t.row][t.column] = t.weight;
    }
    return e;
}

Separable over(const Extent& e)
{
    Separable s;
    s.firstRow = e.top;
    s.rows = e.bottom - e.top + 1;
    s.firstColumn = e.left;
    s.columns = e.right - e.left + 1;
    return s;
}

void setNarrow(Separable& s)
{
    std::int64_t downSum = 0, acrossSum = 0;
    for (std::int32_t r = 0; r < s.rows; ++r)
        downSum += std::abs(std::int64_t(s.down[r]));
    for (std::int32_t c = 0; c < s.columns; ++c)
        acrossSum += std::abs(std::int64_t(s.across[c]));
    s.narrow = downSum * acrossSum * 255 <= 32767;
}

std::optional<Separable> separableOf(const std::vector<Tap>& taps)
{
    if (taps.empty())
        return std::nullopt;
    const Extent e = extentOf(taps);
    Separable s = over(e);
    // The top row, divided by the greatest common divisor of its weights, is the row every
    // other row must be a whole multiple of.
    std::int32_t g = 0;
    for (std::int32_t c = 0; c < s.columns; ++c)
        g = std::gcd(g, e.w[e.top][e.left + c]);
    std::int32_t pivot = -1;
    for (std::int32_t c = 0; c < s.columns; ++c) {
        s.across[c] = e.w[e.top][e.left + c] / g;
        if (pivot < 0 && s.across[c] != 0)
            pivot = c;
    }
    if (pivot < 0)
        return std::nullopt;
    for (std::int32_t r = 0; r < s.rows; ++r) {
        const std::int32_t head = e.w[e.top + r][e.left + pivot];
        if (head % s.across[pivot] != 0)
            return std::nullopt;
        s.down[r] = head / s.across[pivot];
        for (std::int32_t c = 0; c < s.columns; ++c)
            if (std::int64_t(s.down[r]) * s.across[c] != e.w[e.top + r][e.left + c])
                return std::nullopt;
    }
    setNarrow(s);
    return s;
}

// How a kernel is summed: a product in two passes, and the taps added to it one by one.
struct Plan {
    std::optional<Separable> product;
    std::vector<Tap> rest;
};

// A kernel that is not a product is often one value over its rectangle but for a few weights,
// as the sharpening ones are (all -1 but the centre): that value's product, the rectangle's
// sum, plus the few weights less it, when that makes fewer passes than all its weights.
Plan planOf(const std::vector<Tap>& taps)
{
    if (std::optional<Separable> s = separableOf(taps))
        return {s, {}};
    if (taps.empty())
        return {std::nullopt, taps};
    std::int32_t most = 0, mostCount = 0;
    for (const Tap& t : taps) {
        std::int32_t n = 0;
        for (const Tap& u : taps)
            n += u.weight == t.weight;
        if (n > mostCount) {
            most = t.weight;
            mostCount = n;
        }
    }
    const Extent e = extentOf(taps);
    Separable box = over(e);
    std::fill_n(box.down, box.rows, most);
    std::fill_n(box.across, box.columns, 1);
    setNarrow(box);
    std::vector<Tap> rest;
    for (std::int32_t r = e.top; r <= e.bottom; ++r)
        for (std::int32_t c = e.left; c <= e.right; ++c)
            if (e.w[r][c] != most)
                rest.push_back({r, c, std::int32_t(std::uint32_t(e.w[r][c]) - std::uint32_t(most))});
    if (std::size_t(box.rows + box.columns) + rest.size() >= taps.size())
        return {std::nullopt, taps};
    return {box, rest};
}

// to[i] (+)= weight x from[i] for i below count, in blocks of a fixed length: loops of a known
// length are what the compiler turns into vector instructions.
template <bool Add, typename Sum, typename In>
void weighted(Sum* __restrict to, const In* __restrict from, Sum weight, std::int32_t count)
{
    constexpr std::int32_t kBlock = 32;
    std::int32_t i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (std::int32_t k = 0; k < kBlock; ++k)
            to[i + k] = Sum((Add ? to[i + k] : Sum(0)) + Sum(weight * Sum(from[i + k])));
    for (; i < count; ++i)
        to[i] = Sum((Add ? to[i] : Sum(0)) + Sum(weight * Sum(from[i])));
}

// One stretch of output bytes through the two passes: the column sums of the window rows
// `in` (already at the stretch's first byte and the kernel's first column) over count + 3 x
// (columns - 1) bytes, then the row sums of those.
template <typename Sum>
void separableStretch(const Separable& s, const std::uint8_t* const* in, Sum* column, Sum* sum,
                      std::int32_t count)
{
    const std::int32_t span = count + 3 * (s.columns - 1);
    weighted<false>(column, in[0], Sum(s.down[0]), span);
    for (std::int32_t r = 1; r < s.rows; ++r)
        weighted<true>(column, in[r], Sum(s.down[r]), span);
    weighted<false>(sum, column, Sum(s.across[0]), count);
    for (std::int32_t c = 1; c < s.columns; ++c)
        weighted<true>(sum, column + 3 * c, Sum(s.across[c]), count);
}

// The passes, the further taps (`restIn` their rows) and the division of one stretch. Where the
// processor has 256-bit vector instructions, a copy of it that uses them is picked when the
// program starts; the integer results are the same.
template <typename Sum>
__attribute__((target_clones("avx2", "default"), flatten)) void filterStretch(
    const Plan& plan, const std::uint8_t* const* in, const std::uint8_t* const* restIn, Sum* scratch,
    std::uint32_t* wide, std::uint8_t* out, std::int32_t divisor, std::int32_t bias, std::int32_t count)
{
    separableStretch(*plan.product, in, scratch + count, scratch, count);
    if (plan.rest.empty()) {
        finish(scratch, out, divisor, bias, count);
        return;
    }
    std::uint32_t* sum = wide;
    if constexpr (std::is_same_v<Sum, std::uint32_t>)
        sum = scratch;
    else
        weighted<false>(sum, scratch, std::uint32_t(1), count);
    for (std::size_t t = 0; t < plan.rest.size(); ++t)
        accumulate(sum, restIn[t], plan.rest[t].weight, count);
    finish(sum, out, divisor, bias, count);
}

// The same for any kernel: one weight after the other over the whole stretch.
__attribute__((target_clones("avx2", "default"), flatten)) void tapsStretch(const std::vector<Tap>& taps,
                                                                            const std::uint8_t* const* in,
                                                                            std::uint32_t* sum, std::uint8_t* out,
                                                                            std::int32_t divisor, std::int32_t bias,
                                                                            std::int32_t count)
{
    std::fill_n(sum, count, 0u);
    for (std::size_t t = 0; t < taps.size(); ++t)
        accumulate(sum, in[t], taps[t].weight, count);
    finish(sum, out, divisor, bias, count);
}

} // namespace

TFilterEntry TransposeKernel(const TFilterEntry& e)
{
    TFilterEntry t = e;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            t.Kernel[r][c] = e.Kernel[c][r];
    return t;
}

void FillFilterBorder(const TDib& picture, TDib& bordered, const FilterProgress& progress)
{
    const std::int32_t W = DibWidth(picture);
    const std::int32_t H = DibHeight(picture);
    const std::size_t rowBytes = std::size_t(3) * W;
    for (std::int32_t s = 0; s < H; ++s) {
        progress(zelbrix::rowPercent(s, H));
        std::memcpy(storedRow(bordered, s + 2) + 6, storedRow(picture, s), rowBytes);
    }
    const std::size_t wholeRow = std::size_t(bordered.BytesPerLine);
    for (std::int32_t r : {0, 1})
        std::memcpy(storedRow(bordered, r), storedRow(bordered, 2), wholeRow);
    for (std::int32_t r : {H + 2, H + 3})
        std::memcpy(storedRow(bordered, r), storedRow(bordered, H + 1), wholeRow);
    for (std::int32_t r = 0; r < H + 4; ++r) {
        std::uint8_t* row = storedRow(bordered, r);
        for (std::int32_t x : {0, 1})
            std::memcpy(row + 3 * x, row + 6, 3);
        for (std::int32_t x : {W + 2, W + 3})
            std::memcpy(row + std::size_t(3) * x, row + std::size_t(3) * (W + 1), 3);
    }
}

void ConvolveFromBorder(const TDib& bordered, const TFilterEntry& transposed, TDib& picture,
                        const FilterProgress& progress, int workers)
{
    const std::int32_t W = DibWidth(picture);
    const std::int32_t H = DibHeight(picture);
    const std::int32_t copyHeight = H + 4;
    const std::int32_t bytes = 3 * W;
    const std::vector<Tap> taps = tapsOf(transposed);
    const Plan plan = planOf(taps);
    const std::int32_t divisor = transposed.Divisor;
    const std::int32_t bias = transposed.Bias;
    // Copy row y + r counted from the top of the copy, from window column c on.
    auto windowRow = [&](std::int32_t y, std::int32_t r, std::int32_t c) {
        return storedRow(bordered, copyHeight - 1 - (y + r)) + 3 * c;
    };

    // The sums run over a stretch of the row at a time, one weight after the other, so that the
    // compiler works on many bytes at once and the stretch's sums stay in the nearest cache.
    // They wrap as 32-bit integers do; the table's weights never get near that (at most
    // 25 x 98 x 255).
    constexpr std::int32_t kStretch = 2048;
    // Per worker: the sums of a stretch, then the column sums of the two passes, which run 12
    // bytes (4 pixels) past it.
    struct Scratch {
        std::vector<std::uint32_t> wide = std::vector<std::uint32_t>(2 * kStretch + 12);
        std::vector<std::int16_t> narrow = std::vector<std::int16_t>(2 * kStretch + 12);
    };
    workers = std::max(workers, 1);
    std::vector<Scratch> scratch(static_cast<std::size_t>(workers));
    RunRowBands(H, workers, progress, [&](std::int32_t y, int worker) {
        Scratch& mine = scratch[std::size_t(worker)];
        std::uint32_t* sum = mine.wide.data();
        std::uint8_t* out = storedRow(picture, H - 1 - y);
        const std::uint8_t* restIn[25];
        if (plan.product) {
            const Separable& k = *plan.product;
            const std::uint8_t* in[5];
            for (std::int32_t first = 0; first < bytes; first += kStretch) {
                const std::int32_t count = std::min(kStretch, bytes - first);
                for (std::int32_t r = 0; r < k.rows; ++r)
                    in[r] = windowRow(y, k.firstRow + r, k.firstColumn) + first;
                for (std::size_t t = 0; t < plan.rest.size(); ++t)
                    restIn[t] = windowRow(y, plan.rest[t].row, plan.rest[t].column) + first;
                if (k.narrow)
                    filterStretch(plan, in, restIn, mine.narrow.data(), sum, out + first, divisor, bias, count);
                else
                    filterStretch(plan, in, restIn, sum, sum, out + first, divisor, bias, count);
            }
            return;
        }
        for (std::int32_t first = 0; first < bytes; first += kStretch) {
            const std::int32_t count = std::min(kStretch, bytes - first);
            for (std::size_t t = 0; t < taps.size(); ++t)
                restIn[t] = windowRow(y, taps[t].row, taps[t].column) + first;
            tapsStretch(taps, restIn, sum, out + first, divisor, bias, count);
        }
    });
}

void RestoreFromBorder(const TDib& bordered, TDib& picture, const FilterProgress& progress)
{
    const std::int32_t H = DibHeight(picture);
    const std::size_t rowBytes = std::size_t(3) * DibWidth(picture);
    for (std::int32_t s = 0; s < H; ++s) {
        progress(zelbrix::rowPercent(s, H));
        std::memcpy(storedRow(picture, s), storedRow(bordered, s + 2) + 6, rowBytes);
    }
}
