#include <cstring>
#include <string>
#include <vector>

#include "platform/zelbrix/zelbrix.h"
#include "scan_fixture.h"
#include "support/case_names.h"

namespace {

// Set before any test starts a session, so that only the test backend is ever loaded.
const bool kTestScannerOnly = (testsupport::TestSane(), true);

using scanner::ScanMode;

struct ModeCase {
    ScanMode mode;
    int depth;                        // asked of the device; 0 for its usual
    std::vector<std::string> config;  // the backend's options for the case
    int width;
    int height;
    int bitCount;
    std::uint32_t white;              // the value a white pixel has in the picture
};

// The test backend's grid: 10 mm squares, the top left one white, so at 254 dots per inch each
// square is 100 pixels wide.
const ModeCase kModes[] = {
    {ScanMode::Colour, 0, {}, 200, 150, 24, 0xFFFFFF},
    {ScanMode::Grey, 0, {}, 200, 150, 8, 255},
    {ScanMode::Lineart, 0, {}, 200, 150, 1, 1},
    {ScanMode::Colour, 16, {}, 200, 150, 24, 0xFFFFFF},
    {ScanMode::Grey, 16, {}, 200, 150, 8, 255},
    // Three frames, one channel each, in an order other than the picture's.
    {ScanMode::Colour, 0, {"three-pass true", "three-pass-order GBR"}, 200, 150, 24, 0xFFFFFF},
    // Lines padded with 7 pixels that are not part of the picture.
    {ScanMode::Colour, 0, {"ppl-loss 7"}, 193, 150, 24, 0xFFFFFF},
    // A hand scanner tells its height only by ending the data; its width is fixed at 11 cm.
    {ScanMode::Grey, 0, {"hand-scanner true"}, 1100, 1700, 8, 255},
    // Data handed over in small pieces that split lines and samples.
    {ScanMode::Colour, 16, {"read-limit true", "read-limit-size 7"}, 200, 150, 24, 0xFFFFFF},
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " at " << c.bitCount << " bits";
    for (const std::string& line : c.config)
        *os << ", " << line;
}

class ScanModesTest : public ScannerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ScanModesTest, TheGridArrivesWithItsSizeDepthAndSquares)
{
    const ModeCase& c = GetParam();
    Configure(c.config);
    const ScanResult r = Scan({c.mode, 0, c.depth, scanner::ScanArea{0, 0, 20, 15}});
    ASSERT_EQ(r.applied, SANE_STATUS_GOOD);
    ASSERT_EQ(r.state, scanner::ScanState::Done) << int(r.failure);
    ASSERT_NE(r.picture.Bits, nullptr);
    EXPECT_EQ(Width(r.picture), c.width);
    EXPECT_EQ(Height(r.picture), c.height);
    EXPECT_EQ(BitCount(r.picture), c.bitCount);
    // Inside each of the four squares of the top left corner, and both sides of an edge.
    EXPECT_EQ(getpixel(r.picture, 50, 50), c.white);
    EXPECT_EQ(getpixel(r.picture, 150, 50), 0u);
    EXPECT_EQ(getpixel(r.picture, 50, 120), 0u);
    EXPECT_EQ(getpixel(r.picture, 150, 120), c.white);
    EXPECT_EQ(getpixel(r.picture, 99, 0), c.white);
    EXPECT_EQ(getpixel(r.picture, 100, 0), 0u);
    if (c.bitCount < 24) {
        const gdi::RGBQUAD& whiteEntry = r.picture.BitmapInfo->bmiColors[c.white];
        EXPECT_EQ(whiteEntry.rgbRed, 255);
        EXPECT_EQ(whiteEntry.rgbGreen, 255);
        EXPECT_EQ(whiteEntry.rgbBlue, 255);
        EXPECT_EQ(r.picture.LogPalette.palPalEntry[c.white].peRed, 255);
        EXPECT_EQ(r.picture.BitmapInfo->bmiColors[0].rgbRed, 0);
    }
    deldib(r.picture);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScanModesTest, ::testing::ValuesIn(kModes), testsupport::CaseNumber());

class ColourOrderTest : public ScannerTest {};

// The colour pattern at 25 dots per inch has a pure red patch at (2, 7) and a pure green one at
// (2, 17); three-pass frames must land in the same channels as one interleaved frame.
TEST_F(ColourOrderTest, ChannelsKeepTheirPlaceInOneAndInThreeFrames)
{
    const scanner::ScanSettings settings{ScanMode::Colour, 25, 0, scanner::ScanArea{0, 0, 20, 20}};
    Configure({"test-picture \"Color pattern\""});
    const ScanResult single = Scan(settings);
    Configure({"test-picture \"Color pattern\"", "three-pass true", "three-pass-order BRG"});
    const ScanResult three = Scan(settings);
    ASSERT_NE(single.picture.Bits, nullptr);
    ASSERT_NE(three.picture.Bits, nullptr);
    EXPECT_EQ(getpixel(single.picture, 2, 7), 0xFF0000u);
    EXPECT_EQ(getpixel(single.picture, 2, 17), 0x00FF00u);
    EXPECT_EQ(getpixel(single.picture, 0, 0), 0x555555u);
    ASSERT_EQ(Width(three.picture), Width(single.picture));
    ASSERT_EQ(Height(three.picture), Height(single.picture));
    EXPECT_EQ(std::memcmp(three.picture.Bits, single.picture.Bits,
                          std::size_t(single.picture.BytesPerLine) * std::size_t(Height(single.picture))),
              0);
    deldib(single.picture);
    deldib(three.picture);
}

} // namespace
