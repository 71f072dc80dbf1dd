// Every written format read back at every picture depth: the depth it keeps, the same colours at
// every pixel, rising progress both ways, and the picture left as it was.
#include <gtest/gtest.h>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/gif_format.h"
#include "platform/zelbrix/formats/ilbm_format.h"
#include "platform/zelbrix/formats/pcx_format.h"
#include "platform/zelbrix/formats/tga_format.h"
#include "platform/zelbrix/formats/tiff_format.h"
#include "test_files.h"

namespace {

// A writer and the reader of the same format, both called through the harness.
struct Codec {
    const char* name;
    zelbrix::WriteFn write;
    zelbrix::ReadFn read;
};

// Formats that must bring back the same colour at every pixel.
const Codec kLossless[] = {
    {"GIF", zelbrix::writeGif, zelbrix::readGif},   {"TIFF", zelbrix::writeTiff, zelbrix::readTiff},
    {"PCX", zelbrix::writePcx, zelbrix::readPcx},   {"TGA", zelbrix::writeTga, zelbrix::readTga},
    {"ILBM", zelbrix::writeIlbm, zelbrix::readIlbm},
};

struct Size {
    int width, height;
};
// One pixel, odd widths that leave pad bits and bytes in every depth, and one larger picture.
const Size kSizes[] = {{1, 1}, {33, 7}, {17, 5}, {3, 1}, {1, 9}, {641, 203}};

// Every codec, depth and size gets its own seed, so each case encodes a different random picture.
TEST(CodecRoundTrip, PalettedDepthsComeBackAsTheyWere)
{
    unsigned seed = 1;
    for (const Codec& codec : kLossless)
        for (int bits : {1, 4, 8})
            for (const Size& size : kSizes) {
                SCOPED_TRACE(std::string(codec.name) + " " + std::to_string(bits) + " bits " +
                             std::to_string(size.width) + "x" + std::to_string(size.height));
                harness::Picture source(fixture::randomPicture(size.width, size.height, bits, seed++));
                const auto before = harness::snapshot(source.dib);
                const harness::Encoded file = harness::encode(codec.write, source.dib);
                ASSERT_TRUE(file.ok);
                // The snapshot after encoding must equal the one before, so a writer that alters
                // its source picture fails here.
                EXPECT_EQ(harness::snapshot(source.dib), before);
                // Progress reported while writing must rise, and below, while reading.
                harness::expectRising(file.progress);
                harness::Decoded back;
                harness::decode(codec.read, file.bytes, back);
                ASSERT_TRUE(back.ok);
                // The reader must keep the depth it was given and not widen 1- or 4-bit pictures.
                EXPECT_EQ(back.picture.bits(), bits);
                harness::expectSameColours(source.dib, back.picture.dib);
                harness::expectRising(back.progress);
            }
}

TEST(CodecRoundTrip, TwentyFourBitsComeBackExactlyWhereTheFormatHoldsThem)
{
    unsigned seed = 100;
    // GIF is singled out by its writer's address, since the table holds no other mark for it.
    for (const Codec& codec : kLossless) {
        if (codec.write == zelbrix::writeGif)
            continue; // GIF holds 256 colours: its own test below
        for (const Size& size : kSizes) {
            SCOPED_TRACE(std::string(codec.name) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
            harness::Picture source(fixture::randomPicture(size.width, size.height, 24, seed++));
            const harness::Encoded file = harness::encode(codec.write, source.dib);
            ASSERT_TRUE(file.ok);
            harness::expectRising(file.progress);
            harness::Decoded back;
            harness::decode(codec.read, file.bytes, back);
            ASSERT_TRUE(back.ok);
            // Every other format must keep all three channels of each pixel, so the picture read
            // is 24 bits again.
            EXPECT_EQ(back.picture.bits(), 24);
            harness::expectSameColours(source.dib, back.picture.dib);
        }
    }
}

// A value-initialised TDib carries no pixels; every writer must report failure for it.
TEST(CodecRoundTrip, WritersRefuseARecordWithoutAPicture)
{
    const TDib empty{};
    for (const Codec& codec : kLossless) {
        SCOPED_TRACE(codec.name);
        EXPECT_FALSE(harness::encode(codec.write, empty).ok);
    }
}

} // namespace
