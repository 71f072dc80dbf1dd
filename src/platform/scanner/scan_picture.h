#pragma once
// The picture a scan fills, row by row from the top. With the height known it is made at once;
// a hand scanner's rows are gathered until the data ends and the picture is made then. Either way
// it is handed out only when every row has arrived, so a broken-off scan leaves nothing behind.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scanner/frame_format.h"
#include "platform/zelbrix/tdib.h"

namespace zelbrix {
class DibBuilder;
}

namespace scanner {

class ScanPicture {
public:
    ScanPicture();
    ~ScanPicture();
    ScanPicture(const ScanPicture&) = delete;
    ScanPicture& operator=(const ScanPicture&) = delete;

    // Prepares the picture for the first frame's size and depth. False when the picture library
    // refuses the size (too large for its limits, or no memory).
    bool begin(const FrameFormat& frame);
    // Converts one line of `frame` into row y. False when y lies outside the picture, or past the
    // limits when the height is still unknown.
    bool putLine(const FrameFormat& frame, std::int32_t y, const std::uint8_t* line);
    // Hands the picture over when `lines` rows have arrived (the known height, or the count so far
    // for a hand scanner); otherwise, or when it cannot be made, a record with null Bits.
    TDib finish(std::int32_t lines);

private:
    std::unique_ptr<zelbrix::DibBuilder> builder_;
    std::int32_t width_ = 0;
    std::int32_t height_ = -1;
    int bitCount_ = 0;
    std::int32_t stride_ = 0;
    std::vector<std::uint8_t> gathered_; // the rows of a picture whose height is not known yet
};

} // namespace scanner
