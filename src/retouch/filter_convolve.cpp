#include "retouch/filter_convolve.h"

#include <algorithm>
#include <cstring>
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

// out[i] := sum[i] div divisor + bias, clamped to 0..255. For divisors below 2^22 the quotient of
// two doubles, truncated, is exactly the integer quotient of 32-bit values (its rounding error
// stays below the distance 1 / divisor of a true fraction from the next whole number), and
// doubles divide in vector instructions where integers do not.
void finish(const std::uint32_t* __restrict sum, std::uint8_t* __restrict out, std::int32_t divisor,
            std::int32_t bias, std::int32_t count)
{
    std::int32_t i = 0;
    constexpr std::int32_t kBlock = 16;
    if (divisor == 1) {
        for (; i + kBlock <= count; i += kBlock)
            for (std::int32_t k = 0; k < kBlock; ++k)
                out[i + k] = clamped(std::int32_t(sum[i + k]) + bias);
    } else if (divisor < (1 << 22)) {
        const double d = divisor;
        for (; i + kBlock <= count; i += kBlock)
            for (std::int32_t k = 0; k < kBlock; ++k)
                out[i + k] = clamped(std::int32_t(double(std::int32_t(sum[i + k])) / d) + bias);
    }
    for (; i < count; ++i)
        out[i] = clamped(std::int32_t(sum[i]) / divisor + bias);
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
                        const FilterProgress& progress)
{
    const std::int32_t W = DibWidth(picture);
    const std::int32_t H = DibHeight(picture);
    const std::int32_t copyHeight = H + 4;
    const std::int32_t bytes = 3 * W;
    const std::vector<Tap> taps = tapsOf(transposed);
    const std::int32_t divisor = transposed.Divisor;
    const std::int32_t bias = transposed.Bias;

    // The sums run over a stretch of the row at a time, one weight after the other, so that the
    // compiler works on many bytes at once and the stretch's sums stay in the nearest cache.
    // They wrap as 32-bit integers do; the table's weights never get near that (at most
    // 25 x 98 x 255).
    constexpr std::int32_t kStretch = 2048;
    const int workers = RowBandWorkers();
    std::vector<std::vector<std::uint32_t>> sums(static_cast<std::size_t>(workers),
                                                 std::vector<std::uint32_t>(std::size_t(kStretch)));
    RunRowBands(H, workers, progress, [&](std::int32_t y, int worker) {
        std::uint32_t* sum = sums[std::size_t(worker)].data();
        std::uint8_t* out = storedRow(picture, H - 1 - y);
        for (std::int32_t first = 0; first < bytes; first += kStretch) {
            const std::int32_t count = std::min(kStretch, bytes - first);
            std::fill_n(sum, count, 0u);
            for (const Tap& t : taps) {
                // Copy row y + t.row counted from the top of the copy.
                const std::uint8_t* in = storedRow(bordered, copyHeight - 1 - (y + t.row)) + 3 * t.column;
                accumulate(sum, in + first, t.weight, count);
            }
            finish(sum, out + first, divisor, bias, count);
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
