// Truncated, corrupt and lying GIF files, each refused at its step, and what reading gives.
#include <gtest/gtest.h>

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
