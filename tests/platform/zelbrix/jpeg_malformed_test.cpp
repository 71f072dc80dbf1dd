// Truncated, corrupt and lying JPEG files, each refused at its step, libjpeg's error exit
// included; and the depth reading gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/jpeg_format.h"
#include "test_files.h"

namespace {

using harness::Step;
using harness::cut;
using Bytes = std::vector<std::uint8_t>;

// Encodes a random picture of the given size and depth with the format's own writer and keeps only
// the bytes; the encode result's ok flag is not looked at here.
Bytes jpegOf(int width, int height, int bits)
{
    harness::Picture p(fixture::randomPicture(width, height, bits, 4));
    return harness::encode(zelbrix::writeJpeg, p.dib).bytes;
}

// Offset of the first byte after a marker's two bytes.
std::size_t after(const Bytes& f, std::uint8_t marker)
{
    // Pairs are scanned from the start, so the first 0xFF followed by the marker wins; i + 1 <
    // size keeps f[i + 1] in range, and a marker never found yields f.size().
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        if (f[i] == 0xFF && f[i + 1] == marker)
            return i + 2;
    return f.size();
}

Bytes withFrameSize(Bytes f, unsigned width, unsigned height)
{
    // sof is the start of the SOF0 segment: two length bytes, one precision byte, then height and
    // width big-endian and the component count, which is why height sits at +3 and +4 and width at
    // +5 and +6.
    const std::size_t sof = after(f, 0xC0);
    f[sof + 3] = std::uint8_t(height >> 8), f[sof + 4] = std::uint8_t(height);
    // Example: width 65000 is 0xFDE8, stored as 0xFD then 0xFE8's low byte 0xE8.
    f[sof + 5] = std::uint8_t(width >> 8), f[sof + 6] = std::uint8_t(width);
    return f;
}


TEST(JpegMalformed, EachIsRefusedAtItsStep)
{
    const Bytes sound = jpegOf(64, 48, 24);
    // scan is the start of the SOS header; for three components that header is twelve bytes, so
    // scan + 40 already lies 28 bytes into the entropy-coded data.
    const std::size_t scan = after(sound, 0xDA);
    Bytes marker = sound;
    marker[scan + 40] = 0xFF, marker[scan + 41] = 0xD3; // a restart marker where none belongs
    Bytes twoComponents = sound;
    // The byte after the width is the frame's component count, changed from the three of a colour
    // file to two.
    twoComponents[after(sound, 0xC0) + 7] = 2;
    // The cut cases end the file before the scan (scan - 40) or halfway through its data; a 64 by
    // 480 frame asks for ten times the rows the data holds and fails while decoding, while 6000 by
    // 6000 must be turned away at the header already.
    harness::expectRefused(zelbrix::readJpeg, {
        {"empty file", Step::Header, {}},
        {"start of image only", Step::Header, {0xFF, 0xD8}},
        {"header cut short", Step::Header, cut(sound, scan - 40)},
        {"height 0", Step::Header, withFrameSize(sound, 64, 0)},
        {"absurd size", Step::Header, withFrameSize(sound, 65000, 65000)},
        {"two colour components", Step::Header, twoComponents},
        {"scan cut short", Step::Pixels, cut(sound, scan + (sound.size() - scan) / 2)},
        {"marker inside the scan", Step::Pixels, marker},
        {"frame larger than the scan", Step::Pixels, withFrameSize(sound, 64, 480)},
        {"6000 by 6000 over the scan of 64 by 48", Step::Header, withFrameSize(sound, 6000, 6000)},
    });
    // The untouched file must load, so each refusal above comes from its own edit.
    harness::expectLoads(zelbrix::readJpeg, sound);
}

TEST(JpegRead, ColourAsTwentyFourBitsGreyAsEightWithAGreyPalette)
{
    harness::Decoded colour;
    harness::decode(zelbrix::readJpeg, jpegOf(17, 5, 24), colour);
    ASSERT_TRUE(colour.ok);
    EXPECT_EQ(colour.picture.bits(), 24);
    harness::expectRising(colour.progress);

    harness::Picture grey(fixture::randomPicture(17, 5, 8, 1));
    // A grey ramp, entry i being (i, i, i), so the writer has a grey picture to write.
    for (int i = 0; i < 256; ++i)
        grey.dib.BitmapInfo->bmiColors[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
    const harness::Encoded file = harness::encode(zelbrix::writeJpeg, grey.dib);
    ASSERT_TRUE(file.ok);
    harness::expectRising(file.progress);
    harness::Decoded back;
    harness::decode(zelbrix::readJpeg, file.bytes, back);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.picture.bits(), 8);
    // Reading back gives an 8-bit picture with the same ramp; only the green channel of each entry
    // is compared.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(back.picture.dib.BitmapInfo->bmiColors[i].rgbGreen, i);
}

} // namespace
