#include "platform/scanner/frame_format.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace {

struct FrameCase {
    SANE_Parameters parameters; // format, last_frame, bytes_per_line, pixels_per_line, lines, depth
    bool accepted;
};

constexpr SANE_Bool kLast = SANE_TRUE;

// What a device may announce; everything refused here is refused before anything is allocated.
const FrameCase kFrames[] = {
    {{SANE_FRAME_RGB, kLast, 600, 200, 150, 8}, true},
    {{SANE_FRAME_RGB, kLast, 1200, 200, 150, 16}, true},
    {{SANE_FRAME_GRAY, kLast, 25, 200, 150, 1}, true},
    {{SANE_FRAME_GRAY, kLast, 25, 193, 150, 1}, true},      // the last byte partly used
    {{SANE_FRAME_GRAY, kLast, 256, 200, -1, 8}, true},      // height unknown, padded lines
    {{SANE_FRAME_RED, SANE_FALSE, 200, 200, 150, 8}, true},
    {{SANE_FRAME_GRAY, kLast, 65535, 65535, 65535, 8}, true}, // the largest axis
    {{SANE_FRAME_RGB, kLast, 599, 200, 150, 8}, false},     // line shorter than its samples
    {{SANE_FRAME_GRAY, kLast, 24, 193, 150, 1}, false},
    {{SANE_FRAME_GRAY, kLast, 1 << 21, 200, 150, 8}, false}, // line past the limit
    {{SANE_FRAME_GRAY, kLast, -1, 200, 150, 8}, false},
    {{SANE_FRAME_GRAY, kLast, 200, 0, 150, 8}, false},
    {{SANE_FRAME_GRAY, kLast, 200, -200, 150, 8}, false},
    {{SANE_FRAME_GRAY, kLast, 65536, 65536, 150, 8}, false}, // wider than a picture may be
    {{SANE_FRAME_GRAY, kLast, 200, 200, 0, 8}, false},
    {{SANE_FRAME_GRAY, kLast, 200, 200, -2, 8}, false},
    {{SANE_FRAME_GRAY, kLast, 200, 200, 65536, 8}, false},
    {{SANE_FRAME_GRAY, kLast, 200, 200, 150, 4}, false},
    {{SANE_FRAME_GRAY, kLast, 200, 200, 150, 0}, false},
    {{SANE_FRAME_RGB, kLast, 200, 200, 150, 1}, false},      // one-bit colour is not taken in
    {{SANE_Frame(7), kLast, 200, 200, 150, 8}, false},        // a frame type of no known kind
    {{SANE_FRAME_RGB, kLast, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 16}, false},
};

void PrintTo(const FrameCase& c, std::ostream* os)
{
    const SANE_Parameters& p = c.parameters;
    *os << "frame " << p.format << ", " << p.pixels_per_line << " x " << p.lines << " at " << p.depth
        << " bits, " << p.bytes_per_line << " bytes per line";
}

class FrameFormatTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameFormatTest, OnlyFramesThatFitThePictureLimitsAreAccepted)
{
    const auto frame = scanner::checkFrame(GetParam().parameters);
    ASSERT_EQ(frame.has_value(), GetParam().accepted);
    if (frame) {
        EXPECT_EQ(frame->width, GetParam().parameters.pixels_per_line);
        EXPECT_LE(frame->dataBytesPerLine, frame->bytesPerLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Parameters, FrameFormatTest, ::testing::ValuesIn(kFrames), testsupport::CaseNumber());

TEST(ThreePassTest, OnlyMatchingSingleChannelsContinueAScan)
{
    const auto red = *scanner::checkFrame({SANE_FRAME_RED, SANE_FALSE, 200, 200, 150, 8});
    const auto green = *scanner::checkFrame({SANE_FRAME_GREEN, SANE_FALSE, 200, 200, 150, 8});
    const auto shorter = *scanner::checkFrame({SANE_FRAME_GREEN, SANE_FALSE, 200, 200, 149, 8});
    const auto rgb = *scanner::checkFrame({SANE_FRAME_RGB, kLast, 600, 200, 150, 8});
    EXPECT_TRUE(scanner::continuesThreePass(red, green));
    EXPECT_FALSE(scanner::continuesThreePass(red, shorter));
    EXPECT_FALSE(scanner::continuesThreePass(red, rgb));
    EXPECT_FALSE(scanner::continuesThreePass(rgb, rgb));
}

} // namespace
