#include "retouch/resize_sampling.h"

#include <algorithm>
#include <vector>

#include "image/dib_access.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// Source column (or row) and fraction of every target column (or row).
struct Samples {
    std::vector<std::int32_t> at;
    std::vector<std::int32_t> fraction;
};

Samples samplesFor(std::int32_t count, std::int32_t step)
{
    Samples s{std::vector<std::int32_t>(count), std::vector<std::int32_t>(count)};
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t pos = i * step; // below W * 1024: fits 32 bits for every allowed size
        s.at[i] = pos >> 10;
        s.fraction[i] = pos & 1023;
    }
    return s;
}

std::uint8_t* storedRow(const TDib& dib, std::int32_t r)
{
    return dib.Bits + std::int64_t(r) * dib.BytesPerLine;
}

void blendRow(const TDib& source, std::int32_t sy, std::int32_t ay, const Samples& columns, std::uint8_t* out)
{
    const std::int32_t sy1 = std::min(sy + 1, DibHeight(source) - 1);
    const std::int32_t lastColumn = DibWidth(source) - 1;
    const std::uint8_t* row0 = storedRow(source, sy);
    const std::uint8_t* row1 = storedRow(source, sy1);
    const std::int32_t width = std::int32_t(columns.at.size());
    for (std::int32_t x = 0; x < width; ++x) {
        const std::int32_t sx = columns.at[x];
        const std::int32_t sx1 = std::min(sx + 1, lastColumn);
        const std::int32_t ax = columns.fraction[x];
        const std::uint8_t* p00 = row0 + 3 * sx;
        const std::uint8_t* p10 = row0 + 3 * sx1;
        const std::uint8_t* p01 = row1 + 3 * sx;
        const std::uint8_t* p11 = row1 + 3 * sx1;
        for (int c = 0; c < 3; ++c) {
            const std::int32_t a = (p00[c] * (1024 - ax) + p10[c] * ax) >> 10;
            const std::int32_t b = (p01[c] * (1024 - ax) + p11[c] * ax) >> 10;
            out[3 * x + c] = std::uint8_t((a * (1024 - ay) + b * ay) >> 10);
        }
    }
}

} // namespace

ResizeSteps ResizeStepsFor(std::int32_t W, std::int32_t H, std::int32_t NewW, std::int32_t NewH)
{
    return {W * 1024 / NewW, H * 1024 / NewH};
}

bool ResizeBlends(const TDib& source, std::int32_t NewW, std::int32_t NewH, bool interpolate)
{
    return interpolate && DibBitCount(source) == 24 && NewW >= DibWidth(source) && NewH >= DibHeight(source);
}

void ResizeDibPixels(const TDib& source, TDib& target, bool interpolate, const ResizeProgress& progress)
{
    const std::int32_t newW = DibWidth(target);
    const std::int32_t newH = DibHeight(target);
    const ResizeSteps steps = ResizeStepsFor(DibWidth(source), DibHeight(source), newW, newH);
    const Samples columns = samplesFor(newW, steps.fx);
    const Samples rows = samplesFor(newH, steps.fy);
    const std::int32_t bits = DibBitCount(source);
    const bool blend = ResizeBlends(source, newW, newH, interpolate);

    for (std::int32_t y = 0; y < newH; ++y) {
        progress(zelbrix::rowPercent(y, newH));
        const std::int32_t sy = rows.at[y];
        std::uint8_t* out = storedRow(target, y);
        const std::uint8_t* in = storedRow(source, sy);
        switch (bits) {
        case 1:
            // Rows counted from the top on both sides.
            for (std::int32_t x = 0; x < newW; ++x)
                setpixel(target, x, y, getpixel(source, columns.at[x], sy));
            break;
        case 4:
            // ORed into the nibble: the target's pixels start at 0.
            for (std::int32_t x = 0; x < newW; ++x) {
                const std::int32_t sx = columns.at[x];
                const std::uint8_t nibble = sx % 2 == 0 ? in[sx / 2] >> 4 : in[sx / 2] & 0x0F;
                out[x / 2] |= x % 2 == 0 ? std::uint8_t(nibble << 4) : nibble;
            }
            break;
        case 8:
            for (std::int32_t x = 0; x < newW; ++x)
                out[x] = in[columns.at[x]];
            break;
        case 24:
            if (blend) {
                blendRow(source, sy, rows.fraction[y], columns, out);
                break;
            }
            for (std::int32_t x = 0; x < newW; ++x) {
                const std::uint8_t* p = in + 3 * std::int64_t(columns.at[x]);
                out[3 * x] = p[0];
                out[3 * x + 1] = p[1];
                out[3 * x + 2] = p[2];
            }
            break;
        default:
            break; // other depths: no pixel is written
        }
    }
}
