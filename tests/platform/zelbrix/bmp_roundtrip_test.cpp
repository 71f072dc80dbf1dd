// Writing and reading back BMP, DIB and RLE files at every depth.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "test_files.h"

namespace {

// Format codes passed to SaveDib as its third argument.
constexpr int kBmp = 3, kDib = 4, kRle = 11;

// Fails the test unless b holds the same size, depth and pixel index at every position as a, and
// for a paletted picture the same palette entries and colour table plus a live palette handle. An
// ASSERT here ends only this helper, so the caller's next steps still run after a mismatch.
void expectSamePicture(const TDib& a, const TDib& b)
{
    const auto& ha = a.BitmapInfo->bmiHeader;
    const auto& hb = b.BitmapInfo->bmiHeader;
    ASSERT_EQ(ha.biWidth, hb.biWidth);
    ASSERT_EQ(ha.biHeight, hb.biHeight);
    ASSERT_EQ(ha.biBitCount, hb.biBitCount);
    for (int y = 0; y < ha.biHeight; ++y)
        for (int x = 0; x < ha.biWidth; ++x)
            ASSERT_EQ(getpixel(a, x, y), getpixel(b, x, y)) << "at " << x << "," << y;
    ASSERT_EQ(a.HasPalette, b.HasPalette);
    if (a.HasPalette) {
        ASSERT_EQ(a.LogPalette.palNumEntries, b.LogPalette.palNumEntries);
        // Palette entries and colour-table quads are both 4 bytes each, hence 4 times the entry
        // count.
        EXPECT_EQ(std::memcmp(a.LogPalette.palPalEntry, b.LogPalette.palPalEntry, 4u * a.LogPalette.palNumEntries), 0);
        EXPECT_EQ(std::memcmp(a.BitmapInfo->bmiColors, b.BitmapInfo->bmiColors, 4u * a.LogPalette.palNumEntries), 0);
        EXPECT_NE(b.PaletteHandle, 0u);
    }
}

// Reads the low 16 bits, little-endian, of the BMP info header's compression field: byte 30, after
// the 14-byte file header and the 16 bytes that open the info header.
std::uint32_t fileCompression(const std::vector<std::uint8_t>& f)
{
    return std::uint32_t(f[30]) | std::uint32_t(f[31]) << 8;
}

struct RoundTrip {
    int code;
    int bits;
    int width, height;
    std::uint32_t compression; // what the file must say
};

TEST(BmpRoundTrip, EveryDepthThroughEveryBitmapCode)
{
    // RLE files must state compression 1 at 8 bits and 2 at 4 bits, while 1- and 24-bit pictures
    // stay uncompressed even under kRle. The 1-pixel, 255- and 300-wide RLE rows reach both ends
    // of the one-byte run count.
    const RoundTrip cases[] = {
        {kBmp, 1, 33, 7, 0}, {kBmp, 4, 9, 5, 0},  {kBmp, 8, 17, 4, 0},  {kBmp, 24, 1, 3, 0},
        {kDib, 1, 8, 2, 0},  {kDib, 4, 1, 1, 0},  {kDib, 8, 3, 3, 0},   {kDib, 24, 31, 9, 0},
        {kRle, 1, 20, 3, 0}, {kRle, 4, 37, 11, 2}, {kRle, 8, 41, 13, 1}, {kRle, 24, 5, 5, 0},
        {kRle, 4, 1, 1, 2},  {kRle, 8, 1, 1, 1},  {kRle, 4, 255, 2, 2}, {kRle, 8, 300, 2, 1},
    };
    fixture::TempDir dir;
    // Counts taken before the loop let the checks after it catch any object or picture a round
    // trip leaves behind.
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    unsigned seed = 1;
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", " << c.bits << " bits, " << c.width << "x" << c.height);
        TDib original = fixture::randomPicture(c.width, c.height, c.bits, seed++);
        // seed has already been incremented, so each case writes its own file: picture2, picture3
        // and so on.
        const std::string path = dir.path("picture" + std::to_string(seed));
        ASSERT_NE(SaveDib(original, path.c_str(), c.code, 0), 0);
        EXPECT_EQ(fileCompression(fixture::readFile(path)), c.compression);
        TDib loaded{};
        ASSERT_EQ(OpenDib(loaded, path.c_str(), 0, 0), 1);
        ASSERT_NE(loaded.Bits, nullptr);
        expectSamePicture(original, loaded);
        deldib(loaded);
        deldib(original);
    }
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

// Runs, alternations and short literals all go through the run coder.
TEST(BmpRoundTrip, RunLengthPatterns)
{
    fixture::TempDir dir;
    // At 600 pixels every row is longer than the 255 that one run count holds, so the coder must
    // split runs.
    for (int bits : {4, 8}) {
        const int w = 600;
        TDib dib{};
        newdib(dib, w, 6, bits, nullptr, 0);
        // mask keeps every value inside the depth: 15 at 4 bits, 255 at 8.
        const std::uint32_t mask = (1u << bits) - 1;
        for (int x = 0; x < w; ++x) {
            setpixel(dib, x, 0, 3);                                // one long run
            setpixel(dib, x, 1, (x & 1) ? 9 : 2);                  // alternation
            setpixel(dib, x, 2, std::uint32_t(x * 7) & mask);      // all literals
            setpixel(dib, x, 3, std::uint32_t(x / 2) & mask);      // pairs
            setpixel(dib, x, 4, std::uint32_t((x % 5 == 0) ? 1 : 4)); // short runs with breaks
            // Row 5 mixes runs of three with breaks: x = 3..5 give 1, but x = 9..11 give 9, 10 and
            // 11, since x / 3 % 3 is 0 there.
            setpixel(dib, x, 5, std::uint32_t(x / 3 % 3 ? x / 3 : x) & mask);
        }
        const std::string path = dir.path("runs" + std::to_string(bits) + ".rle");
        ASSERT_TRUE(SaveDib(dib, path.c_str(), kRle, 0));
        TDib back{};
        // The result is not checked; the Bits check below is what catches a failed load.
        OpenDib(back, path.c_str(), 0, 0);
        ASSERT_NE(back.Bits, nullptr);
        expectSamePicture(dib, back);
        deldib(back);
        deldib(dib);
    }
}

// Rows of 400 8-bit pixels need no padding, so the .bmp carries 120000 pixel bytes; the .rle file
// must be under a twentieth of the whole .bmp.
TEST(BmpRoundTrip, FlatPictureCompresses)
{
    fixture::TempDir dir;
    TDib dib{};
    newdib(dib, 400, 300, 8, nullptr, 0);
    const std::string bmp = dir.path("flat.bmp"), rle = dir.path("flat.rle");
    ASSERT_TRUE(SaveDib(dib, bmp.c_str(), kBmp, 0));
    ASSERT_TRUE(SaveDib(dib, rle.c_str(), kRle, 0));
    EXPECT_LT(fixture::readFile(rle).size() * 20, fixture::readFile(bmp).size());
    deldib(dib);
}

} // namespace
