/*
 * Builds the picture of a scan: begin fixes width, depth and row stride from the first frame,
 * putLine converts each device line into its row, and finish hands the picture over. With a known
 * height the builder is created in begin and rows go straight into it; with height -1 (hand
 * scanner) rows pile up in gathered_ and the builder is created in finish, once the line count is
 * known.
 */
#include "platform/scanner/scan_picture.h"

#include <cstring>

#include "platform/scanner/frame_rows.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/dib_builder.h"

namespace scanner {

namespace {

// The palettes of scanned pictures: a grey ramp for 8 bits, black and white for 1 bit.
const gdi::RGBQUAD* palette(int bitCount)
{
    // Built on the first call only; entry i holds grey level i in each of the three colour
    // components.
    static const auto greys = [] {
        std::vector<gdi::RGBQUAD> ramp(256);
        for (int i = 0; i < 256; ++i)
            ramp[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
        return ramp;
    }();
    static const gdi::RGBQUAD blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    // Every bit count other than 1 gets the grey ramp; for 24 bits begin passes a colour count of
    // 0, so the palette goes unused there.
    return bitCount == 1 ? blackWhite : greys.data();
}

} // namespace

ScanPicture::ScanPicture() = default;
ScanPicture::~ScanPicture() = default;

bool ScanPicture::begin(const FrameFormat& frame)
{
    width_ = frame.width;
    height_ = frame.lines;
    bitCount_ = pictureBitCount(frame);
    // At least one row is asked for so that an unknown height (-1) still yields the row stride; a
    // size or depth the library refuses fails here.
    const auto layout = zelbrix::dibLayout(width_, height_ > 0 ? height_ : 1, bitCount_);
    if (!layout)
        return false;
    stride_ = layout->bytesPerLine;
    // Unknown height: no builder yet, rows are gathered until finish.
    if (height_ < 0)
        return true;
    builder_ = std::make_unique<zelbrix::DibBuilder>(nullptr);
    return builder_->create(width_, height_, bitCount_, palette(bitCount_), bitCount_ == 24 ? 0 : 1 << bitCount_);
}

bool ScanPicture::putLine(const FrameFormat& frame, std::int32_t y, const std::uint8_t* line)
{
    if (frame.width != width_ || y < 0)
        return false;
    std::uint8_t* row = nullptr;
    if (height_ >= 0) {
        // A row at or past the known height gives null, so the line is refused.
        row = y < height_ ? builder_->row(y) : nullptr;
    } else {
        // The buffer must end after row y: at a stride of 1000 bytes, y = 4 needs 5000. The limits
        // are checked first so a runaway hand scan fails instead of growing without end.
        const std::int64_t size = (std::int64_t(y) + 1) * stride_;
        if (y >= zelbrix::kMaxAxis || size > zelbrix::kMaxImageBytes)
            return false;
        if (std::int64_t(gathered_.size()) < size)
            gathered_.resize(std::size_t(size));
        row = gathered_.data() + std::int64_t(y) * stride_;
    }
    if (!row)
        return false;
    convertLine(frame, line, row);
    return true;
}

TDib ScanPicture::finish(std::int32_t lines)
{
    // Only a buffer holding exactly `lines` rows becomes a picture; gathered_ is freed whether
    // creation succeeded or not.
    if (height_ < 0 && lines > 0 && std::int64_t(gathered_.size()) == std::int64_t(lines) * stride_) {
        builder_ = std::make_unique<zelbrix::DibBuilder>(nullptr);
        if (builder_->create(width_, lines, bitCount_, palette(bitCount_), bitCount_ == 24 ? 0 : 1 << bitCount_)) {
            for (std::int32_t y = 0; y < lines; ++y)
                std::memcpy(builder_->row(y), gathered_.data() + std::int64_t(y) * stride_, std::size_t(stride_));
            height_ = lines;
        }
        gathered_ = {};
    }
    // An empty record unless the builder was created and the delivered line count matches its
    // height, so a short scan of known height ends here.
    if (!builder_ || !builder_->created() || lines != height_)
        return TDib{};
    return builder_->release();
}

} // namespace scanner
