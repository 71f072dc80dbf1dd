// Truncated, corrupt and lying bitmap files: each must be refused at the step named, and loading
// it must fail with nothing allocated and nothing read out of bounds.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/formats/bmp_header.h"
#include "platform/zelbrix/zelbrix.h"
#include "bmp_fixture.h"
#include "test_files.h"

namespace {

using fixture::BmpSpec;
using fixture::makeBmp;

// Header means parseHeader already rejects the file. Pixels means the header passes and only
// decoding the pixels refuses it.
enum class Step { Header, Pixels };

struct Malformed {
    const char* name;
    Step step;
    std::function<std::vector<std::uint8_t>()> make;
};

// An 8-bit RLE8 picture, 4x2 by default, whose body is stored as given. makeBmp adds no zero rows
// for a compressed file, so an empty body stays empty.
BmpSpec rle8(std::vector<std::uint8_t> body, int width = 4, int height = 2)
{
    BmpSpec s;
    s.width = width;
    s.height = height;
    s.compression = 1;
    s.pixels = std::move(body);
    return s;
}

BmpSpec rle4(std::vector<std::uint8_t> body)
{
    // In RLE4 each nibble is a pixel, so width 8 makes one stored row of 4 bytes.
    BmpSpec s = rle8(std::move(body), 8); // 8 pixels fill the 4 bytes of a stored row
    s.bitCount = 4;
    s.compression = 2;
    return s;
}

BmpSpec bitFields(int bitCount, std::vector<std::uint32_t> masks)
{
    BmpSpec s;
    s.bitCount = bitCount;
    s.compression = 3;
    s.masks = std::move(masks);
    return s;
}

// Drops cut bytes from the end. The default file is 14+40+256*4+8 = 1086 bytes, so cutting size-16
// keeps the file header and 2 header bytes, and cutting size-30 keeps 16 header bytes.
std::vector<std::uint8_t> truncated(BmpSpec s, std::size_t cut)
{
    auto f = makeBmp(s);
    f.resize(f.size() - cut);
    return f;
}

std::vector<std::uint8_t> withInfoSize(std::uint32_t size)
{
    auto f = makeBmp(BmpSpec{});
    // Only the low byte of the header size at offset 14 changes. The other three bytes of 40 are
    // zero, so 41 and 0 become the whole value.
    f[14] = std::uint8_t(size);
    return f;
}

const std::vector<Malformed>& cases()
{
    // RLE bodies follow the standard codes. A nonzero count is followed by the index to repeat.
    // After a 0, the next byte means: 0 ends the row, 1 ends the picture, 2 moves right and up by
    // the next two bytes, and 3 or more starts an absolute run of that many indices padded to an
    // even length.
    static const std::vector<Malformed> list = {
        {"empty file", Step::Header, [] { return std::vector<std::uint8_t>{}; }},
        {"signature only", Step::Header, [] { return std::vector<std::uint8_t>{'B', 'M'}; }},
        {"file header without info header", Step::Header, [] { return truncated(BmpSpec{}, makeBmp(BmpSpec{}).size() - 16); }},
        {"info header cut short", Step::Header, [] { return truncated(BmpSpec{}, makeBmp(BmpSpec{}).size() - 30); }},
        {"unknown info header size", Step::Header, [] { return withInfoSize(41); }},
        {"zero info header size", Step::Header, [] { return withInfoSize(0); }},
        {"width 0", Step::Header, [] { BmpSpec s; s.width = 0; return makeBmp(s); }},
        {"height 0", Step::Header, [] { BmpSpec s; s.height = 0; return makeBmp(s); }},
        {"negative width", Step::Header, [] { BmpSpec s; s.width = -4; return makeBmp(s); }},
        {"height of the most negative number", Step::Header, [] { BmpSpec s; s.height = INT32_MIN; return makeBmp(s); }},
        {"absurd width", Step::Header, [] { BmpSpec s; s.width = 0x7FFFFFFF; s.height = 1; return makeBmp(s); }},
        {"pixel memory past 1 GiB", Step::Header, [] { BmpSpec s; s.width = 40000; s.height = 40000; s.bitCount = 24; return makeBmp(s); }},
        {"depth 2", Step::Header, [] { BmpSpec s; s.bitCount = 2; s.paletteEntries = 4; return makeBmp(s); }},
        {"depth 0", Step::Header, [] { BmpSpec s; s.bitCount = 0; s.paletteEntries = 0; return makeBmp(s); }},
        {"palette count above the depth's", Step::Header, [] { BmpSpec s; s.bitCount = 4; s.colorsUsed = 17; return makeBmp(s); }},
        {"palette count huge", Step::Header, [] { BmpSpec s; s.colorsUsed = 0xFFFFFFFF; return makeBmp(s); }},
        {"palette past the end of the file", Step::Header, [] {
             // Sixteen colours need 64 bytes, but the file stops 20 bytes after the header.
             BmpSpec s; s.bitCount = 4; s.colorsUsed = 16; auto f = makeBmp(s); f.resize(14 + 40 + 20); return f; }},
        {"rows cut short", Step::Header, [] { return truncated(BmpSpec{}, 1); }},
        {"pixel offset past the file", Step::Header, [] { BmpSpec s; s.offsetDelta = 100000; return makeBmp(s); }},
        {"pixel offset into the header", Step::Header, [] { BmpSpec s; s.offsetDelta = 20 - (14 + 40 + 256 * 4); return makeBmp(s); }},
        {"unknown compression", Step::Header, [] { BmpSpec s; s.compression = 9; return makeBmp(s); }},
        {"RLE8 on a 4-bit picture", Step::Header, [] { BmpSpec s = rle8({0, 1}); s.bitCount = 4; return makeBmp(s); }},
        {"RLE4 on an 8-bit picture", Step::Header, [] { BmpSpec s = rle4({0, 1}); s.bitCount = 8; return makeBmp(s); }},
        {"RLE stored top-down", Step::Header, [] { BmpSpec s = rle8({0, 1}); s.height = -2; return makeBmp(s); }},
        {"RLE size past the file", Step::Header, [] { BmpSpec s = rle8({0, 1}); s.sizeImage = 1000; return makeBmp(s); }},
        {"RLE body missing", Step::Header, [] { return makeBmp(rle8({})); }},
        {"bit fields on 8 bits", Step::Header, [] { BmpSpec s; s.compression = 3; return makeBmp(s); }},
        {"bit fields cut off", Step::Header, [] {
             BmpSpec s; s.bitCount = 16; s.compression = 3; s.width = 1; s.height = 1;
             // There is room for only one 4-byte mask before the file ends.
             auto f = makeBmp(s); f.resize(14 + 40 + 4); return f; }},
        {"bit fields all 0 on 16 bits", Step::Header, [] { return makeBmp(bitFields(16, {0, 0, 0})); }},
        {"bit fields all 0 on 32 bits", Step::Header, [] { return makeBmp(bitFields(32, {0, 0, 0})); }},
        {"RLE8 run past the row", Step::Pixels, [] { return makeBmp(rle8({5, 1, 0, 1})); }},
        {"RLE8 absolute run past the row", Step::Pixels, [] { return makeBmp(rle8({0, 5, 1, 2, 3, 4, 5, 0, 0, 1})); }},
        {"RLE8 absolute run past the file", Step::Pixels, [] { return makeBmp(rle8({0, 4, 1, 2})); }},
        {"RLE8 delta past the row", Step::Pixels, [] { return makeBmp(rle8({0, 2, 5, 0, 0, 1})); }},
        {"RLE8 delta past the picture", Step::Pixels, [] { return makeBmp(rle8({0, 2, 0, 3, 0, 1})); }},
        {"RLE8 rows past the picture", Step::Pixels, [] { return makeBmp(rle8({4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 0, 1})); }},
        {"RLE8 body ends inside the picture", Step::Pixels, [] { return makeBmp(rle8({4, 1, 0, 0, 2, 2})); }},
        {"RLE8 body ends inside a code", Step::Pixels, [] { return makeBmp(rle8({4, 1, 0, 0, 0, 2, 1})); }},
        {"RLE4 run past the row", Step::Pixels, [] { return makeBmp(rle4({9, 0x12, 0, 1})); }},
        {"RLE4 absolute run past the file", Step::Pixels, [] { return makeBmp(rle4({0, 4, 0x12})); }},
        {"RLE4 lone byte", Step::Header, [] { return makeBmp(rle4({2})); }},
    };
    return list;
}

TEST(BmpMalformed, EachIsRefusedAtItsStep)
{
    fixture::TempDir dir;
    // Counts of live drawing objects and pictures are taken once, so any case that leaks one makes
    // every later comparison fail.
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    int n = 0;
    for (const Malformed& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto file = c.make();
        // The header check must agree with the case's step, and the whole load must still fail at
        // either step.
        const bool headerPasses = zelbrix::bmp::parseHeader(file).has_value();
        EXPECT_EQ(headerPasses, c.step == Step::Pixels);
        const std::string path = dir.path("bad" + std::to_string(n++) + ".bmp");
        fixture::writeFile(path, file);
        TDib dib{};
        EXPECT_EQ(OpenDib(dib, path.c_str(), 0, 0), 0);
        EXPECT_EQ(dib.Bits, nullptr);
        EXPECT_EQ(dib.MemHandle, 0u);
        deldib(dib); // so that one wrongly accepted file does not spoil the counts of the rest
        EXPECT_EQ(gdi::LiveObjectCount(), objects);
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    }
}

// The near neighbours of the damaged files load, so the table refuses for the right reason.
TEST(BmpMalformed, SoundNeighboursLoad)
{
    // Each file below differs only slightly from a refused case and must load. A body may stop
    // once every row is closed, or stop early after an end code, leaving the rest at zero. The
    // RLE4 body fills its 8-pixel row with one run, then writes an absolute run of 3 nibbles in 2
    // bytes.
    const std::vector<std::vector<std::uint8_t>> sound = {
        makeBmp(BmpSpec{}),
        makeBmp(rle8({4, 1, 0, 0, 4, 2, 0, 0, 0, 1})),
        makeBmp(rle8({4, 1, 0, 0, 4, 2, 0, 0})),          // every row closed, no final code
        makeBmp(rle8({0, 2, 3, 1, 0, 1})),                // delta to the last pixel, then the end
        makeBmp(rle8({0, 4, 1, 2, 3, 4, 0, 0, 0, 1})),     // absolute run that fills a row
        makeBmp(rle8({2, 7, 0, 1})),                       // ends early: the rest stays 0
        makeBmp(rle8({4, 1, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1}, 3, 2)), // runs into the row padding
        makeBmp(rle4({8, 0x12, 0, 0, 0, 3, 0x12, 0x30, 0, 1})),
        [] { BmpSpec s; s.bitCount = 4; s.colorsUsed = 16; return makeBmp(s); }(),
        [] { BmpSpec s; s.height = -2; return makeBmp(s); }(),
        makeBmp(bitFields(16, {0xF800, 0x07E0, 0x001F})),
        makeBmp(bitFields(32, {0, 0, 0xFF})), // one channel only
    };
    fixture::TempDir dir;
    int n = 0;
    for (const auto& file : sound) {
        const std::string path = dir.path("good" + std::to_string(n) + ".bmp");
        fixture::writeFile(path, file);
        TDib dib{};
        EXPECT_EQ(OpenDib(dib, path.c_str(), 0, 0), 1) << "file " << n;
        deldib(dib);
        ++n;
    }
}

TEST(BmpMalformed, RleRunsLandWhereTheyClaim)
{
    fixture::TempDir dir;
    const std::string path = dir.path("runs.bmp");
    // Bottom row: 3 x 7 then one 9; end of line; move right 2; then 2 x 5; end.
    fixture::writeFile(path, makeBmp(rle8({3, 7, 1, 9, 0, 0, 0, 2, 2, 0, 2, 5, 0, 1}, 4, 2)));
    TDib dib{};
    ASSERT_EQ(OpenDib(dib, path.c_str(), 0, 0), 1);
    const std::uint32_t expected[2][4] = {{0, 0, 5, 5}, {7, 7, 7, 9}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(getpixel(dib, x, y), expected[y][x]) << x << "," << y;
    deldib(dib);
}

} // namespace
