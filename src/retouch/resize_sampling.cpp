#include "retouch/resize_sampling.h"

#include <algorithm>
#include <optional>
#include <utility>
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

// The horizontal blends of source rows at every target column, three bytes each. A row's blend
// serves every target row that reads it, above or below, so that enlarging blends each source
// row across only once; the two rows of the last target row are kept.
class ColumnBlends {
public:
    ColumnBlends(const TDib& source, const Samples& columns)
        : source_(source), columns_(columns), lastColumn_(DibWidth(source) - 1)
    {
        for (Slot& slot : slots_)
            slot.bytes.resize(3 * columns.at.size());
    }

    // The blends of source rows a and b, each made unless kept.
    std::pair<const std::uint16_t*, const std::uint16_t*> of(std::int32_t a, std::int32_t b)
    {
        Slot* sa = find(a);
        if (!sa)
            sa = &fill(otherThan(find(b)), a);
        Slot* sb = find(b);
        if (!sb)
            sb = &fill(otherThan(sa), b);
        return {sa->bytes.data(), sb->bytes.data()};
    }

private:
    struct Slot {
        std::int32_t row = -1;
        std::vector<std::uint16_t> bytes;
    };

    Slot* find(std::int32_t row)
    {
        for (Slot& slot : slots_)
            if (slot.row == row)
                return &slot;
        return nullptr;
    }

    Slot& otherThan(const Slot* kept) { return kept == &slots_[0] ? slots_[1] : slots_[0]; }

    Slot& fill(Slot& slot, std::int32_t sourceRow)
    {
        slot.row = sourceRow;
        const std::uint8_t* row = storedRow(source_, sourceRow);
        const std::int32_t width = std::int32_t(columns_.at.size());
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t sx = columns_.at[x];
            const std::int32_t ax = columns_.fraction[x];
            const std::uint8_t* p0 = row + 3 * sx;
            const std::uint8_t* p1 = row + 3 * std::min(sx + 1, lastColumn_);
            for (int c = 0; c < 3; ++c)
                slot.bytes[3 * x + c] = std::uint16_t((p0[c] * (1024 - ax) + p1[c] * ax) >> 10);
        }
        return slot;
    }

    const TDib& source_;
    const Samples& columns_;
    std::int32_t lastColumn_;
    Slot slots_[2];
};

// The vertical blend of two horizontally blended rows.
void blendRows(const std::uint16_t* __restrict above, const std::uint16_t* __restrict below, std::int32_t ay,
               std::uint8_t* __restrict out, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i)
        out[i] = std::uint8_t((above[i] * (1024 - ay) + below[i] * ay) >> 10);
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
    const std::int32_t lastRow = DibHeight(source) - 1;
    std::optional<ColumnBlends> blends;
    if (blend)
        blends.emplace(source, columns);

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
                const auto [above, below] = blends->of(sy, std::min(sy + 1, lastRow));
                blendRows(above, below, rows.fraction[y], out, 3 * newW);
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
