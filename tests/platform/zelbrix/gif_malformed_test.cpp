// Truncated, corrupt and lying GIF files, each refused at its step, and what reading gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/gif_format.h"
#include "test_files.h"

namespace {

using harness::Step;
using harness::cut;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kScreen = 6, kPacked = 10, kColourTable = 13;

Bytes gifOf(int width, int height, int bits, unsigned seed)
{
    harness::Picture p(fixture::randomPicture(width, height, bits, seed));
    return harness::encode(zelbrix::writeGif, p.dib).bytes;
}


// The image descriptor follows the 256-entry colour table of our 8-bit files.
constexpr std::size_t kDescriptor = kColourTable + 768;

TEST(GifMalformed, EachIsRefusedAtItsStep)
{
    const Bytes sound = gifOf(40, 30, 8, 1);
    Bytes noMap = sound;
    noMap[kPacked] &= 0x7F;
    noMap.erase(noMap.begin() + kColourTable, noMap.begin() + kDescriptor);
    Bytes huge = sound;
    huge[kDescriptor + 1] = huge[kDescriptor + 2] = 0xFF; // frame left at 65535
    // A screen and frame of 10000 x 10000 over the codes of 40 x 30 pixels.
    Bytes lying = sound;
    for (std::size_t at : {kScreen, kDescriptor + 5})
        lying[at] = lying[at + 2] = 0x10, lying[at + 1] = lying[at + 3] = 0x27;
    Bytes trailerOnly(sound.begin(), sound.begin() + kDescriptor);
    trailerOnly.push_back(0x3B);
    // Half the colour table, while the pixels still use all 256 indices.
    Bytes halfMap = sound;
    halfMap[kPacked] = std::uint8_t((halfMap[kPacked] & 0xF8) | 6);
    halfMap.erase(halfMap.begin() + kColourTable + 384, halfMap.begin() + kDescriptor);
    Bytes garbage = sound;
    for (std::size_t i = kDescriptor + 12; i < garbage.size() - 2; ++i)
        garbage[i] = 0xFF;
    harness::expectRefused(zelbrix::readGif, {
        {"empty file", Step::Header, {}},
        {"signature only", Step::Header, {'G', 'I', 'F', '8', '9', 'a'}},
        {"screen descriptor cut short", Step::Header, cut(sound, kScreen + 3)},
        {"colour table cut short", Step::Header, cut(sound, kColourTable + 100)},
        {"no image before the trailer", Step::Header, trailerOnly},
        {"no colour table at all", Step::Header, noMap},
        {"frame far outside any size", Step::Header, huge},
        {"frame the codes cannot fill", Step::Header, lying},
        {"pixel data cut short", Step::Pixels, cut(sound, sound.size() * 2 / 3)},
        {"index past the colour table", Step::Pixels, halfMap},
        {"garbage codes", Step::Pixels, garbage},
    });
    harness::expectLoads(zelbrix::readGif, sound);
}

TEST(GifRead, DepthFollowsTheColourTable)
{
    for (int bits : {1, 4, 8}) {
        SCOPED_TRACE(bits);
        harness::Decoded d;
        harness::decode(zelbrix::readGif, gifOf(9, 3, bits, 2), d);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.picture.bits(), bits);
    }
}

// A GIF of `frame` placed at (left, top) on a logical screen of width x height whose background
// is the colour table's entry `background`.
Bytes onScreen(const TDib& frame, int width, int height, int left, int top, int background)
{
    Bytes file = harness::encode(zelbrix::writeGif, frame).bytes;
    const auto put16 = [&file](std::size_t at, int v) {
        file[at] = std::uint8_t(v);
        file[at + 1] = std::uint8_t(v >> 8);
    };
    put16(kScreen, width);
    put16(kScreen + 2, height);
    file[kScreen + 5] = std::uint8_t(background);
    const std::size_t descriptor = kColourTable + (std::size_t(3) << ((file[kPacked] & 7) + 1));
    put16(descriptor + 1, left);
    put16(descriptor + 3, top);
    return file;
}

// The screen's background fills every pixel around the frame, up to frame edges in the middle of
// a stored byte; the frame keeps its own pixels and the rows' padding stays 0.
TEST(GifRead, FrameInsideALargerScreenStandsOnTheBackground)
{
    struct Case {
        const char* name;
        int bits, width, height, left, top, frameWidth, frameHeight, background, shown;
    };
    const Case cases[] = {
        {"1 bit, frame edges mid-byte", 1, 45, 9, 3, 2, 13, 4, 1, 1},
        {"1 bit, frame at the left edge, right edge mid-byte", 1, 40, 5, 0, 1, 11, 3, 1, 1},
        {"4 bits, odd left and odd right", 4, 23, 7, 3, 1, 8, 3, 9, 9},
        {"4 bits, even left and odd right", 4, 20, 5, 2, 2, 5, 2, 6, 6},
        {"8 bits", 8, 30, 6, 7, 3, 10, 2, 200, 200},
        {"frame past the screen's right and bottom widens it", 4, 10, 4, 6, 2, 7, 3, 5, 5},
        {"background past the colour table is the first colour", 1, 20, 4, 3, 1, 5, 2, 7, 0},
    };
    unsigned seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Picture frame(fixture::randomPicture(c.frameWidth, c.frameHeight, c.bits, seed++));
        harness::Decoded d;
        harness::decode(zelbrix::readGif, onScreen(frame.dib, c.width, c.height, c.left, c.top, c.background), d);
        ASSERT_TRUE(d.ok);
        const int width = std::max(c.width, c.left + c.frameWidth), height = std::max(c.height, c.top + c.frameHeight);
        ASSERT_EQ(d.picture.width(), width);
        ASSERT_EQ(d.picture.height(), height);
        ASSERT_EQ(d.picture.bits(), c.bits);
        TDib made{};
        newdib(made, width, height, c.bits, nullptr, 0);
        harness::Picture expected(made);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool inFrame = x >= c.left && x < c.left + c.frameWidth && y >= c.top && y < c.top + c.frameHeight;
                setpixel(expected.dib, x, y, inFrame ? getpixel(frame.dib, x - c.left, y - c.top) : std::uint32_t(c.shown));
            }
        const std::size_t bytes = std::size_t(expected.dib.BytesPerLine) * std::size_t(height);
        EXPECT_EQ(Bytes(d.picture.dib.Bits, d.picture.dib.Bits + bytes), Bytes(expected.dib.Bits, expected.dib.Bits + bytes));
    }
}

// The GIF with a graphic control block before its image: `flags` (bit 0: a transparent colour)
// and the colour index `transparent`.
Bytes withControlBlock(Bytes file, std::uint8_t flags, std::uint8_t transparent)
{
    const std::size_t descriptor = kColourTable + (std::size_t(3) << ((file[kPacked] & 7) + 1));
    const Bytes block = {0x21, 0xF9, 4, flags, 0, 0, transparent, 0};
    file.insert(file.begin() + std::ptrdiff_t(descriptor), block.begin(), block.end());
    file[4] = '9';
    return file;
}

// The colour the file leaves transparent is the paper: its table entry reads white, wherever
// the frame or the screen's background uses it; the indices stay as stored.
TEST(GifRead, TheTransparentColourIsWhite)
{
    struct Case {
        const char* name;
        std::uint8_t flags, transparent, background;
        int whiteIndex; // -1: every colour as the table stores it
    };
    const Case cases[] = {
        {"a colour of the frame", 1, 5, 0, 5},
        {"the screen's background", 1, 9, 9, 9},
        {"an index without the transparency flag", 0, 5, 0, -1},
        {"an index past the colour table", 1, 200, 0, -1},
    };
    harness::Picture frame(fixture::randomPicture(12, 5, 4, 77));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::Decoded d;
        harness::decode(zelbrix::readGif,
                        withControlBlock(onScreen(frame.dib, 16, 7, 2, 1, c.background), c.flags, c.transparent), d);
        ASSERT_TRUE(d.ok);
        ASSERT_EQ(d.picture.bits(), 4);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inFrame = x >= 2 && x < 14 && y >= 1 && y < 6;
                const std::uint32_t index = inFrame ? getpixel(frame.dib, x - 2, y - 1) : c.background;
                ASSERT_EQ(getpixel(d.picture.dib, x, y), index) << "at " << x << "," << y;
                const gdi::RGBQUAD& stored = frame.dib.BitmapInfo->bmiColors[index];
                const std::uint32_t colour = int(index) == c.whiteIndex
                                                 ? 0xFFFFFFu
                                                 : std::uint32_t(stored.rgbRed << 16 | stored.rgbGreen << 8 | stored.rgbBlue);
                ASSERT_EQ(harness::colourAt(d.picture.dib, x, y), colour) << "at " << x << "," << y;
            }
    }
}

// A 24-bit picture written as GIF keeps its colours exactly when it has at most 256.
TEST(GifWrite, TwentyFourBitsWithFewColoursStayExact)
{
    harness::Picture source(fixture::randomPicture(50, 20, 8, 9));
    TDib deep{};
    newdib(deep, 50, 20, 24, nullptr, 0);
    harness::Picture wide(deep);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            setpixel(wide.dib, x, y, harness::colourAt(source.dib, x, y));
    const auto before = harness::snapshot(wide.dib);
    const harness::Encoded file = harness::encode(zelbrix::writeGif, wide.dib);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(harness::snapshot(wide.dib), before);
    harness::Decoded back;
    harness::decode(zelbrix::readGif, file.bytes, back);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.picture.bits(), 8);
    harness::expectSameColours(wide.dib, back.picture.dib);
}

} // namespace
